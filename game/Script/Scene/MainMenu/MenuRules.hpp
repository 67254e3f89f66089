#pragma once
// The main menu's rules that depend only on saved values: which picture each heart shows, the
// level bar, the rival line with its region background and prefecture, the boost text and the
// order in which the menu opens dialogs by itself. Pure functions, so each is tested by table.
#include <optional>
#include <string>

namespace MainMenu {

// Heart number k (from 0, in the order drawn) shows the stage type of race slot
// ((stageIndex − 1 + k) mod 8) + 1: "button_heart_dovrik.png", "button_heart_selvan.png" or
// "button_heart.png". A stored slot outside 1-8 counts as 1.
[[nodiscard]] std::string heartPicture(int stageIndex, int k);

// The level bar of level L (below 1 read as 1) with the experience total `exp`.
//   below the last level: a = needexp(L), b = needexp(L + 1); exp below a is raised to a
//   (`exp` reports the raised value); p = floor((e − a) / (b − a) × 100); the remaining count is
//   ceil(b − e), never below 0; the picture follows p by the menu's table, and a bar at 100 % or
//   more (the race raises the level when the player next finishes) shows its last step;
//   at the last level (120) and above: "level_bar_0.png" and no count.
// The count text is "あと<n>pt" while n is above 0 and empty when nothing remains.
struct LevelBar {
    int level = 1;
    double exp = 0;             // the experience total after raising it to the level's floor
    std::string picture;
    long long remaining = 0;
    std::string remainingText;  // "" when nothing remains
};
[[nodiscard]] LevelBar levelBar(double level, double exp);
// The picture of progress p (0-100 and above) by the menu's table.
[[nodiscard]] std::string levelBarPicture(int percent);

// The rival shown for challenge number n (read as 1 below 1) and c races lost in a row.
//   n up to 864: picture "rival/rival<m>.png" with m the in-lap number; the line is the row's
//   name and its relieved target score, rounded up to a whole number and written with commas:
//   "<name> <S>点" (reaching the shown score always beats the relieved target);
//   n above 864 (every rival beaten): "rival/rival289.png" and "佐藤 ??,???,???点".
// The prefecture is entry ceil(n / 6) of the prefecture list; past the ladder's end its last
// entry (東京都). The background picture "bg_top<B>.png" follows the stage of the in-lap number.
struct RivalLine {
    std::string picture;
    std::string line;
    std::string prefecture;
    std::string background;
};
[[nodiscard]] RivalLine rivalLine(double n, double c);
// The relieved target as shown: reScore rounded up.
[[nodiscard]] long long shownTarget(int tries, double score);

// The boost text: while a boost runs (fewer than 3600 s since it started, `elapsedSeconds`)
// "経験値<ratio>倍！ あと<m>分" with m = 60 − floor(elapsed / 60) (60 in the first minute, 1 in the
// last); otherwise "視察して経験値アップ！".
[[nodiscard]] std::string boostText(bool active, double ratio, double elapsedSeconds);

// What the menu opens by itself when it is built, in this order: the stage map when the saved
// auto-open scene is "STAGE" (whatever else opens); then at most one of the tutorial (tutorial
// not done and no experience), the notice page (the stored notice day differs from today's day
// of the month) and the review prompt (not yet reviewed, level above 6, (day + review-day type)
// mod 7 is 0).
struct AutoOpenState {
    bool autoSceStage = false;
    bool tutorialDone = false;
    double exp = 0;
    int dayNoticeOpen = 0;
    int dayOfMonth = 1;
    bool reviewed = false;
    int level = 1;
    int reviewDayType = 0;
};
enum class AutoNotice { None, Tutorial, NoticePage, ReviewPrompt };
struct AutoOpenPlan {
    bool stageMap = false;
    AutoNotice notice = AutoNotice::None;
};
[[nodiscard]] AutoOpenPlan autoOpenPlan(const AutoOpenState& s);

}  // namespace MainMenu
