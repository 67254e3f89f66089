#pragma once
// ResultDialog: the result screen after a race's bookkeeping is saved. It drops in from above the
// race (which stays visible: its blocker is transparent but swallows every touch) and shows the
// score with the commentator 田中's remark for its band, the distance, the big gems and the
// experience, and offers sharing (the share popup and LINE), the game service's leaderboards and
// achievements, and a back button (the close control). Events: "closed" only.
//
// Differences from the dialog contract (Dialog.hpp): blocker opacity 0; instead of the pop-in the
// panel falls from y −170 to y 500 over 1000 ms with a bouncing ease-out, and the result banner is
// shown when it lands; closing removes everything at once, without an exit animation.
//
// At opening it requests the result interstitial (rotating between two ad networks by a count of
// result screens kept for the run), reports the screen "result_dialog" and submits the score to
// the ranking service when that is on, the player is above level 2 and has a display name. The
// online services are reached through the session's slots (`session.online()`, OnlineServices.hpp).
#include <string>

#include "Script/Manager/Online/OnlineServices.hpp"
#include "Script/Scene/Dialog/Dialog.hpp"

class ResultDialog final : public Dialog {
public:
    static constexpr double START_Y = -170;
    static constexpr double END_Y = 500;
    static constexpr double DROP_MS = 1000;
    static constexpr int REMARK_COUNT = 30;

    // `score` after the station and South Pole bonuses; `exp` and `bigGems` as the race computed
    // them.
    static DialogHandle<ResultDialog> open(Session& session, engine::DisplayObject parent, long long score, bool isNewBest,
                                           double distance, double exp, double bigGems, DialogListener listener);

    // The remark row (1 to 30) of a score's band.
    [[nodiscard]] static int remarkRow(long long score);
    // The remark of that row of RESULT_REMARKS (the authored content's result_remarks.tsv).
    [[nodiscard]] static std::string remark(long long score);
    // The interstitial network (0 none, 1, 2) of the result screen counted `count` (0 for the
    // first of the run) with the downloaded ratios R, A and X. A ratio R that is not a positive
    // number means no interstitial.
    [[nodiscard]] static int interstitialNetwork(long long count, double r, double a, double x);
    // Result screens opened in this run of `session`.
    [[nodiscard]] static long long resultScreenCount(Session& session);

    // The share texts of a result.
    [[nodiscard]] static std::string shareMessage(long long score, const std::string& remark, bool android);
    [[nodiscard]] static std::string lineText(long long score, const std::string& remark);

    [[nodiscard]] const std::string& shownRemark() const { return m_remark; }

private:
    friend class Dialog;
    ResultDialog(Session& session, engine::DisplayObject parent, long long score, bool isNewBest, double distance, double exp,
                 double bigGems, DialogListener listener);
    void buildContent() override;
    void animateIn() override;
    void animateOut() override { closed(); }
    void onShown() override;

    void requestInterstitial();
    void submitScore() const;
    void onLeaderboards();
    void onAchievements();
    // The leaderboards or achievements of the game service, signing in first where needed.
    void openGameScreen(const std::string& screen, bool (Online::GameNetwork::*show)());
    void onShare();
    void onLine();

    long long m_score;
    bool m_isNewBest;
    double m_distance;
    double m_exp;
    double m_bigGems;
    std::string m_remark;
};
