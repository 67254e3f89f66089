/*
 * Turns saved numbers into what the menu shows and decides which dialogs it opens by itself. The
 * functions read only their arguments and fixed tables and change nothing, so equal input gives
 * equal output. Numbers from the save are first brought into a usable range, and only then used
 * for table lookups or for building picture names.
 */
#include "Script/Scene/MainMenu/MenuRules.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "Script/Data/GameConst.hpp"
#include "Script/Model/Challenge.hpp"
#include "Script/Model/PlayerLevel.hpp"
#include "Script/Scene/Dialog/NextChallengeDialog.hpp"
#include "Script/Util/SystemUtility.hpp"

namespace MainMenu {
namespace {

// The highest percentage that still has a picture of its own; it falls in the row from 96.
constexpr int LAST_STEP_PERCENT = 99;
constexpr const char* ALL_CLEAR_PICTURE = "rival/rival289.png";
constexpr const char* ALL_CLEAR_LINE = "佐藤 ??,???,???点";

// Floors a saved number to an int: 7.9 gives 7 and -0.5 gives -1. NaN and infinity give the
// fallback. The clamp comes before the cast because casting a double outside int's range is
// undefined, and it leaves room for sums such as level + 1.
int wholeOr(double v, int fallback) {
    if (!std::isfinite(v)) return fallback;
    return static_cast<int>(std::clamp(std::floor(v), -1e9, 1e9));
}

}  // namespace

std::string heartPicture(int stageIndex, int k) {
    if (stageIndex < 1 || stageIndex > static_cast<int>(GameConst::STAGE_TYPE_TABLE.size())) stageIndex = 1;
    // Slots run from 1 to 8, so the sum is taken from 0 and shifted back. Stage index 7 with heart
    // 3 gives (6 + 3) % 8 + 1 = 2. The lookup below therefore needs at least eight table entries.
    const int slot = ((stageIndex - 1 + std::max(k, 0)) % 8) + 1;
    const std::string_view type = GameConst::STAGE_TYPE_TABLE[static_cast<std::size_t>(slot - 1)];
    if (type == "dovrik") return "button_heart_dovrik.png";
    if (type == "selvan") return "button_heart_selvan.png";
    return "button_heart.png";
}

std::string levelBarPicture(int p) {
    struct Step {
        int from;
        const char* picture;
    };
    // Rows must stay in falling order, since the first one whose start is reached wins: 88 passes
    // over 96, 93, 91 and 89 and takes the row from 84. Values below 6 match no row and get the
    // empty bar.
    static constexpr std::array<Step, 14> STEPS = {{{96, "level_bar_98.png"},
                                                    {93, "level_bar_95.png"},
                                                    {91, "level_bar_92.png"},
                                                    {89, "level_bar_90.png"},
                                                    {84, "level_bar_85.png"},
                                                    {79, "level_bar_80.png"},
                                                    {74, "level_bar_75.png"},
                                                    {66, "level_bar_70.png"},
                                                    {56, "level_bar_60.png"},
                                                    {46, "level_bar_50.png"},
                                                    {36, "level_bar_40.png"},
                                                    {26, "level_bar_30.png"},
                                                    {16, "level_bar_20.png"},
                                                    {6, "level_bar_10.png"}}};
    if (p > LAST_STEP_PERCENT) return "level_bar_0.png";
    for (const Step& s : STEPS)
        if (p >= s.from) return s.picture;
    return "level_bar_0.png";
}

// With needs of 100 and 300 and a total of 250, p is 75, the picture is "level_bar_75.png" and 50
// points remain. At a total of 320, p is 110, so the last step is shown and no count text is
// written.
LevelBar levelBar(double level, double exp) {
    LevelBar bar;
    bar.level = std::max(1, wholeOr(level, 1));
    bar.exp = std::isfinite(exp) ? exp : 0;
    const auto here = PlayerLevel::getData(bar.level);
    const auto next = PlayerLevel::getData(bar.level + 1);
    // The last level has no next need to measure against, and a missing row is treated the same
    // way; returning here keeps both lookups below valid.
    if (bar.level >= PlayerLevel::size() || !here || !next) {
        bar.picture = "level_bar_0.png";
        return bar;
    }
    const double a = here->needexp;
    const double b = next->needexp;
    // Keeps p from going negative when the saved total lies below the level's own need.
    bar.exp = std::max(bar.exp, a);
    const double p = std::floor((bar.exp - a) / (b - a) * 100);
    // A full bar (the level-up comes with the next race) shows its last step, never an empty one.
    bar.picture = p > LAST_STEP_PERCENT ? levelBarPicture(LAST_STEP_PERCENT) : levelBarPicture(static_cast<int>(p));
    bar.remaining = std::max(0LL, static_cast<long long>(std::ceil(b - bar.exp)));
    if (bar.remaining > 0) bar.remainingText = "あと" + std::to_string(bar.remaining) + "pt";
    return bar;
}

long long shownTarget(int tries, double score) {
    const double relieved = SystemUtility::reScore(std::max(tries, 0), score);
    // The small subtraction absorbs floating-point noise: 1200.0000000001 stays 1200, while 1200.4
    // still rounds up to 1201.
    return static_cast<long long>(std::ceil(relieved - 1e-9));
}

RivalLine rivalLine(double nValue, double cValue) {
    RivalLine r;
    const int n = std::max(1, wholeOr(nValue, 1));
    const int c = std::max(0, wholeOr(cValue, 0));
    // Subtracting 1 before the remainder and adding it after keeps the last rival of a lap at
    // RIVALS_PER_LAP instead of 0. Capping n first gives a finished ladder the last rival's
    // background.
    const int inLap = (std::min(n, Challenge::RIVAL_COUNT) - 1) % Challenge::RIVALS_PER_LAP + 1;
    // Division rounded up: with six rivals to a group, number 12 gives stage 2 and number 13 gives
    // stage 3.
    const int stage = (inLap + Challenge::RIVALS_PER_GROUP - 1) / Challenge::RIVALS_PER_GROUP;
    r.background = "bg_top" + std::to_string(NextChallengeDialog::regionBackgroundIndex(stage)) + ".png";
    const int row = n > Challenge::RIVAL_COUNT ? Challenge::PREFECTURE_ROWS
                                               : (n + Challenge::RIVALS_PER_GROUP - 1) / Challenge::RIVALS_PER_GROUP;
    r.prefecture = Challenge::get(Challenge::PREFECTURES, row).value_or("");
    if (n > Challenge::RIVAL_COUNT) {
        r.picture = ALL_CLEAR_PICTURE;
        r.line = ALL_CLEAR_LINE;
        return r;
    }
    r.picture = "rival/rival" + std::to_string(inLap) + ".png";
    // Looked up by the full number n, while the picture above uses the number within the lap, so
    // pictures repeat from lap to lap. A missing entry gives an empty name and a score of 0.
    const auto rival = Challenge::get(Challenge::RIVALS, n);
    const std::string name = rival ? rival->name : "";
    const long long target = shownTarget(c, rival ? rival->score : 0);
    r.line = name + " " + SystemUtility::separeteNumberWithComma(target) + "点";
    return r;
}

std::string boostText(bool active, double ratio, double elapsedSeconds) {
    if (!active) return "視察して経験値アップ！";
    // 125 seconds are two whole minutes, so 58 are left. A negative elapsed time counts as 0 and
    // shows 60.
    const double minutesLeft = 60 - std::floor(std::max(0.0, elapsedSeconds) / 60);
    char ratioText[32];
    // This format drops trailing zeros, so a ratio of 2 is written as "2" and 2.5 as "2.5".
    std::snprintf(ratioText, sizeof ratioText, "%.14g", ratio);
    return std::string("経験値") + ratioText + "倍！ あと" + std::to_string(static_cast<int>(minutesLeft)) + "分";
}

// The first matching notice wins, so the review prompt waits until today's notice day is stored.
// On the 5th with review-day type 2 the sum is 7, and an unreviewed player of level 7 gets the
// prompt; level 6 does not pass the strict test.
AutoOpenPlan autoOpenPlan(const AutoOpenState& s) {
    constexpr int REVIEW_LEVEL = 6;
    AutoOpenPlan plan;
    plan.stageMap = s.autoSceStage;
    if (!s.tutorialDone && s.exp == 0) {
        plan.notice = AutoNotice::Tutorial;
    } else if (s.dayNoticeOpen != s.dayOfMonth) {
        plan.notice = AutoNotice::NoticePage;
    } else if (!s.reviewed && s.level > REVIEW_LEVEL && (s.dayOfMonth + s.reviewDayType) % 7 == 0) {
        plan.notice = AutoNotice::ReviewPrompt;
    }
    return plan;
}

}  // namespace MainMenu
