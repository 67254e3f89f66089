#pragma once
// LudaraRankingDialog: the player's view of the social ranking service — the board "HiScore" for
// the current period (with a countdown) and for the previous one, the display name under which the
// service lists the player, and why no ranking can be shown. No screen opens it (the test bed
// does). Every request goes through the ranking facade (LudaraService), whose flags and lists
// outlive the panel.
//
// Pages (each reported to analytics as "ludara_ranking_dialog/<name>"), every one built into
// fresh title, page and button-row layers:
//   noNetwork        the device is offline when the panel opens
//   ludaraStop       the service is switched off
//   levelFaild       the player level is below 3
//   noDisplayName    no display name is known (or the rename button): a name field and its button
//   CurrentRankings  the current period's rows with the countdown, or "ランキング取得しましょう" and a
//                    fetch button while its list is empty; the button row
//   PreviousRankings the previous period's rows under "残り時間" / "終了しました", or two lines saying
//                    none could be had; the button row
// The first page at opening is the first of those tests that holds, in that order; with a name
// known, the panel fetches the current period and shows no page meanwhile.
//
// A fetch opens the network-wait overlay (LodingDialog) in the panel, sets both ranking flags to 2,
// asks for the period's board and polls the facade once a second: (2, 2) waits; (1, 2) waits and,
// on the first such tick, asks for the period's end and the list size; (1, 1) closes the overlay
// and shows the page from the rows held at that tick; any other pair closes the overlay and opens
// the message box "ランキング取得できませんでした" (LudaraMessageDialog) over the panel. Both flags are
// 2 again after every finished poll. The poll has no time-out: with a silent service the overlay
// stays until the back key closes it (the poll then goes on, and still shows its page or message
// box when it ends). A new fetch stops a poll that is still running.
//
// The name page: the field starts with the saved player name, or a random rival name while that
// is the default "プレイヤー" or "NO_NAME"; typed text is cut to 24 bytes on whole characters. The
// button refuses an empty name; otherwise it stores the name (and saves) before it asks the
// service, then polls the facade's name state once a second: 1 shows the current page from the
// list held (no fetch) with the toast "名前登録完了しました。", any other finished state the toast
// "名前登録できませんでした。" and the page stays.
//
// Back key: the panel's close action, while its close button is enabled. During the first fetch
// it closes the whole panel (overlay included); the message box and the overlay of later fetches
// take it while they are shown, and give it back when they go.
//
// Closing stops the polls and the countdown, closes a shown overlay, removes the three layers at
// once, then the standard pop-out and "closed" (no "willClose").
//
// Ownership: the session and the facade must outlive the panel (the entry point owns both for
// the run; the test bed's scenario owns its facade for the scene).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Script/Scene/Dialog/Dialog.hpp"
#include "Script/Scene/Dialog/LodingDialog.hpp"
#include "Script/Scene/Dialog/LudaraMessageDialog.hpp"
#include "Script/Scene/Dialog/RankingCountdown.hpp"

namespace Ludara {
class LudaraService;
}
namespace engine::native {
class TextField;
}
namespace engine::widget {
class ScrollView;
}

class LudaraRankingDialog final : public Dialog {
public:
    enum class Page { NoNetwork, LudaraStop, LevelFaild, NoDisplayName, CurrentRankings, PreviousRankings };
    [[nodiscard]] static const char* pageName(Page page);

    static constexpr const char* FETCH_FAILED = "ランキング取得できませんでした";
    static constexpr const char* NAME_DONE = "名前登録完了しました。";
    static constexpr const char* NAME_FAILED = "名前登録できませんでした。";
    static constexpr double POLL_MS = 1000;
    static constexpr int MIN_LEVEL = 3;
    static constexpr double ROWS_HEIGHT = 600;
    static constexpr double ROWS_WIDTH = 480;

    static DialogHandle<LudaraRankingDialog> open(Session& session, Ludara::LudaraService& ranking,
                                                  engine::DisplayObject parent, DialogListener listener);

    ~LudaraRankingDialog() override;

    // What is shown: the page (none before the first one), its layers and controls.
    [[nodiscard]] std::optional<Page> page() const { return m_page; }
    [[nodiscard]] engine::DisplayObject titleLayer() const { return m_titleLayer; }
    [[nodiscard]] engine::DisplayObject pageLayer() const { return m_pageLayer; }
    [[nodiscard]] engine::DisplayObject buttonLayer() const { return m_buttonLayer; }
    [[nodiscard]] engine::native::TextField* nameField() const { return m_nameField.get(); }
    [[nodiscard]] engine::widget::ScrollView* rows() const { return m_rows.get(); }
    [[nodiscard]] const DrawUtility::ButtonPtr& nameButton() const { return m_nameButton; }
    [[nodiscard]] const DrawUtility::ButtonPtr& renameButton() const { return m_renameButton; }
    [[nodiscard]] const DrawUtility::ButtonPtr& switchButton() const { return m_switchButton; }
    [[nodiscard]] const DrawUtility::ButtonPtr& fetchButton() const { return m_fetchButton; }
    [[nodiscard]] DialogHandle<LodingDialog> overlay() const { return m_overlay; }
    [[nodiscard]] DialogHandle<LudaraMessageDialog> messageBox() const { return m_messageBox; }
    [[nodiscard]] bool hasCountdown() const { return static_cast<bool>(m_countdown.group()); }

    // Replaces the page shown by `page`, built fresh.
    void showPage(Page page);

private:
    friend class Dialog;
    LudaraRankingDialog(Session& session, Ludara::LudaraService& ranking, engine::DisplayObject parent,
                        DialogListener listener);
    void buildContent() override;
    void onClosing() override;

    [[nodiscard]] Page firstPage();
    void clearPage();
    void buildNamePage();
    void buildRankingPage(Page page);
    void showRankingBtn(Page page);
    void buildCountdown();

    void fetch(Page target);
    void pollFetch();
    void onNameButton();
    void pollName();
    void onSwitch(Page shown);
    void armPoll(void (LudaraRankingDialog::*tick)());
    void closeOverlay();
    void drawTitle();

    [[nodiscard]] std::string randomRivalName();

    Ludara::LudaraService& m_ranking;
    std::vector<std::string> m_rivalNames;  // the rival list, taken once when the panel is made

    std::optional<Page> m_page;
    engine::DisplayObject m_titleLayer, m_pageLayer, m_buttonLayer;
    std::unique_ptr<engine::native::TextField> m_nameField;
    std::unique_ptr<engine::widget::ScrollView> m_rows;
    DrawUtility::ButtonPtr m_nameButton, m_renameButton, m_switchButton, m_fetchButton;
    RankingCountdown::Display m_countdown;
    TimerHandle m_countdownTimer;

    DialogHandle<LodingDialog> m_overlay;
    DialogHandle<LudaraMessageDialog> m_messageBox;
    TimerHandle m_poll;
    Page m_fetchTarget = Page::CurrentRankings;
    bool m_sizeAsked = false;
};
