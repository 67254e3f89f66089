#pragma once
// The web popup of the native UI: a rectangle of the display tree that shows a web page, laid out
// by litehtml (HTML and CSS, no scripts) and drawn by the engine's own renderer through a
// container of ours (HtmlView.hpp). The page and its images come through the engine's HTTP client
// (https, or http to a loopback host); the page scrolls vertically like a scroll view.
//
// Every address the popup is about to load — the first one, each followed link and each
// redirect — goes to the caller's URL filter first, and so does each load error (with its code).
// The filter's verdict:
//   Load            load it (the popup refuses on its own whatever is not http or https);
//   Block           stay on the current page;
//   OpenExternally  hand the address to the system's URL opener and stay;
//   Close           close the popup (the owner learns it from the filter it wrote and from
//                   isOpen(); the closed listener is told too).
// Without a filter every http(s) address loads. For a load error, Load and Block both keep the
// popup open with whatever it showed (a short error line on an empty popup).
//
// Rules of the house, whatever the filter says:
//   - no scripts run (litehtml has no script engine; <script> is dropped);
//   - no local file is read: file: and every other scheme but http and https is never loaded, and
//     the caller's "base directory" is not a source of pages;
//   - no redirect is followed without asking the filter (the HTTP client follows none by itself);
//     at most MAX_REDIRECTS in a row;
//   - images and stylesheets load only from the page's own origin (scheme, host and port), and
//     downloaded pictures pass the pre-decoding check of the documents directory
//     (engine/backend/sdl/ImageGuard.hpp) before they are drawn.
// A link whose address is CLOSE_ADDRESS (or starts with it) is how a page asks to be closed; it
// goes to the filter like any other address, so the filter decides.
//
// Touches: a tap on a link follows it (through the filter); a drag of more than 10 units scrolls
// the page, and a touch outside the rectangle never reaches it.
//
// Ownership: the owner holds the WebPopup; its view lives in `parent` and goes with it (or with
// close()). Transfers in flight are cancelled with it. The filter and the closed listener may
// destroy the popup. Safe after its runtime is gone.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Runtime.hpp"
#include "engine/display/Object.hpp"

namespace engine::native {

enum class UrlVerdict { Load, Block, OpenExternally, Close };

struct UrlRequest {
    std::string url;        // absolute
    bool isError = false;   // a load error of `url`
    std::string errorCode;  // with isError: "http 404", "timeout", "connect", "refused", ...
};

using UrlFilter = std::function<UrlVerdict(const UrlRequest&)>;

struct WebPopupOptions {
    double x = 0, y = 0;  // top-left corner in the parent's frame
    double width = 630, height = 800;
    std::string url;
    bool background = true;  // a white page behind the content (false: only what the page paints)
    UrlFilter filter;
    std::string font = "HuiFontP";
};

enum class WebPopupState { Loading, Shown, Failed, Closed };

class WebPopup {
public:
    static constexpr const char* CLOSE_ADDRESS = "popup:close";
    static constexpr int MAX_REDIRECTS = 5;
    // CSS pixels per content unit: a phone shows a 320-pixel-wide page across 640 units.
    static constexpr double ZOOM = 2.0;

    WebPopup(Runtime& rt, DisplayObject parent, WebPopupOptions options);
    ~WebPopup();
    WebPopup(const WebPopup&) = delete;
    WebPopup& operator=(const WebPopup&) = delete;

    [[nodiscard]] DisplayObject view() const;
    [[nodiscard]] WebPopupState state() const;
    [[nodiscard]] bool isOpen() const { return state() != WebPopupState::Closed; }
    // The address of the page shown (or being loaded first).
    [[nodiscard]] const std::string& url() const;
    // Told once when the popup closes (close() or the filter's Close).
    void setClosedListener(std::function<void()> listener);
    // Removes the view and cancels every transfer.
    void close();

    // The page's links as laid out: text, absolute address and content box (at the current
    // scroll position). For tests and tools.
    struct Link {
        std::string text;
        std::string url;
        display::Bounds box;
    };
    [[nodiscard]] std::vector<Link> links() const;
    // The page's height in content units (0 before a page is shown).
    [[nodiscard]] double pageHeight() const;
    // Scrolls the page so that `y` (content units from the page's top) is at the top.
    void scrollTo(double y, double timeMs = 0);

    struct Impl;

private:
    std::shared_ptr<Impl> m_impl;
};

}  // namespace engine::native
