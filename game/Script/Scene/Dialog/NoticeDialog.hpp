#pragma once
// NoticeDialog: the game server's notice page "/web/3rd_info.html" in the engine's web popup,
// opened by the main menu once a day and by the option hub's first button.
//
// A blocker of 0.58, a panel at the screen's centre that holds only the close button
// ("button_close.png" at 0.45, near the screen's top right corner, above the popup) and, after a
// load error, the offline panel; the popup at x 5, y 160, 630 × 800 content units, without
// background, shown at once at full size (it lies in the parent, not in the popping panel), its
// addresses judged by NoticeFilter.hpp:
//   Close: the notice closes as with its close button; Load: the popup loads it; Browser: the
//   system's browser shows it and the popup stays; Block: nothing; Offline: the offline panel
//   ("電波のよい場所で" ...) appears and the popup closes, the close button stays.
// Closing (close button, back key after the pop-in, the page's close request): the popup closes,
// the close button goes, and the standard exit follows ("willClose", "closed"). The popup never
// outlives the dialog. Opening reports the screen "notice_dialog". It saves nothing.
#include <memory>

#include "Script/Scene/Dialog/Dialog.hpp"
#include "Script/Scene/Dialog/NoticeFilter.hpp"
#include "engine/native/WebPopup.hpp"

class NoticeDialog final : public Dialog {
public:
    static constexpr double POPUP_X = 5, POPUP_Y = 160, POPUP_W = 630, POPUP_H = 800;

    static DialogHandle<NoticeDialog> open(Session& session, engine::DisplayObject parent, DialogListener listener);

    // The popup while it is open (null once closed).
    [[nodiscard]] engine::native::WebPopup* popup() const { return m_popup && m_popup->isOpen() ? m_popup.get() : nullptr; }
    [[nodiscard]] bool showsOffline() const { return static_cast<bool>(m_offline); }
    [[nodiscard]] const std::string& pageUrl() const { return m_url; }

private:
    friend class Dialog;
    NoticeDialog(Session& session, engine::DisplayObject parent, DialogListener listener);
    void buildContent() override;
    void onShown() override;
    void onClosing() override;
    engine::native::UrlVerdict judge(const engine::native::UrlRequest& request);
    void showOffline();

    std::string m_url;
    std::string m_serverBase;
    std::unique_ptr<engine::native::WebPopup> m_popup;
    engine::DisplayObject m_offline;
    bool m_closeWhenShown = false;  // the page asked to close during the pop-in
};
