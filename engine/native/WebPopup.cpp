/*
 * Shows a web page inside the display tree. navigate() asks the filter, checks the address and
 * starts the request; arrived() follows a redirect through navigate() again or hands the body to
 * show(), which has HtmlView lay the page out and draw it into a scroll view. The view asks for
 * images and stylesheets through hooks; fetch() requests them, and each one that arrives well
 * causes a new layout. Callbacks hold weak references to the shared Impl, since the popup may be
 * destroyed while a request or a touch is pending. Both close() and the destructor end in
 * Impl::close().
 */
#include "engine/native/WebPopup.hpp"

#include <map>
#include <optional>

#include "engine/core/Log.hpp"
#include "engine/display/Images.hpp"
#include "engine/io/Files.hpp"
#include "engine/native/HtmlView.hpp"
#include "engine/net/Url.hpp"
#include "engine/services/Services.hpp"
#include "engine/services/UrlOpener.hpp"
#include "engine/widget/ScrollView.hpp"

namespace engine::native {
namespace {

// Downloaded pictures are kept here, inside the documents directory, while the popup lives.
constexpr const char* CACHE_DIR = "web_popup_cache";

// FNV-1a (32 bit): a stable file name for a downloaded picture's address.
std::uint32_t hashOf(const std::string& bytes) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

std::string hexOf(std::uint32_t v) {
    static const char* digits = "0123456789abcdef";
    std::string s(8, '0');
    // Fills the string from its last digit backwards, four bits at a time, and keeps leading
    // zeros: 0x2F gives "0000002f".
    for (int i = 7; i >= 0; --i, v >>= 4) s[static_cast<std::size_t>(i)] = digits[v & 0xF];
    return s;
}

// The address without its fragment ("#part"): the HTTP client takes none, and a link to a part of
// the page is the page.
std::string withoutFragment(const std::string& url) { return url.substr(0, url.find('#')); }

}  // namespace

// Held by a shared_ptr so that a running method can keep it alive while the filter or a listener
// destroys the WebPopup. weak_from_this() needs that owner to exist, which is why build() is
// called from the WebPopup constructor and not from a constructor of Impl.
struct WebPopup::Impl : std::enable_shared_from_this<WebPopup::Impl> {
    RuntimeSerial runtime = 0;
    WebPopupOptions options;
    WebPopupState state = WebPopupState::Loading;
    std::string url;  // the page shown, or the first one being loaded
    std::function<void()> closedListener;

    DisplayObject frame, page, hit, measure, note;
    std::unique_ptr<widget::ScrollView> scroll;
    std::unique_ptr<HtmlView> html;

    CallToken pageCall;
    std::map<std::string, CallToken> fetches;                 // images and stylesheets in flight
    // An entry here or in stylesheets, even a null one, settles its address: fetch() does not
    // request it again.
    std::map<std::string, std::optional<HtmlView::Picture>> pictures;  // nullopt: failed
    std::map<std::string, std::optional<std::string>> stylesheets;
    // Every file store() has written, for close() to remove.
    std::vector<std::filesystem::path> cacheFiles;

    Runtime* rt() const { return Runtime::find(runtime); }

    void build(DisplayObject parent) {
        Runtime& r = *rt();
        frame = display::newGroup(parent);
        frame.setName("web popup");
        frame.setPosition(options.x, options.y);
        frame.setClip(display::Bounds{0, 0, options.width, options.height});
        widget::ScrollViewOptions so;
        so.width = options.width;
        so.height = options.height;
        so.horizontalScroll = false;
        so.background = options.background;
        so.backgroundColor = {1, 1, 1, 1};
        so.scrollHeight = options.height;
        scroll = std::make_unique<widget::ScrollView>(r, frame, so);
        page = display::newGroup(scroll->content());
        page.setName("web page");
        // One invisible rectangle takes the touches for all links, and redraw() stretches it over
        // the page. It lies beside `page` and not in it, because drawing replaces the children of
        // `page`.
        hit = display::newRect(scroll->content(), 0, 0, options.width, options.height);
        hit.setAnchor(0, 0);
        hit.setAlpha(0);
        hit.setHitTestable(true);
        hit.setName("web page links");
        measure = display::newText(frame, "", 0, 0, options.font, 16);
        measure.setVisible(false);
        note = display::newText(frame, "", options.width / 2, 60, options.font, 26, options.width - 40);
        note.setFillColor(0.35, 0.35, 0.35);
        note.setName("web popup note");

        // Impl owns the view, and the view owns the hooks: a strong reference in them would be a
        // cycle that keeps Impl alive for good.
        std::weak_ptr<Impl> self = weak_from_this();
        HtmlView::Hooks hooks;
        hooks.wantImage = [self](const std::string& u) { if (auto s = self.lock()) s->fetch(u, false); };
        hooks.wantStylesheet = [self](const std::string& u) { if (auto s = self.lock()) s->fetch(u, true); };
        hooks.picture = [self](const std::string& u) -> std::optional<HtmlView::Picture> {
            auto s = self.lock();
            if (!s) return std::nullopt;
            auto it = s->pictures.find(withoutFragment(u));
            // An address not fetched yet and one that failed look alike to the view.
            return it == s->pictures.end() ? std::nullopt : it->second;
        };
        hooks.stylesheet = [self](const std::string& u) -> std::optional<std::string> {
            auto s = self.lock();
            if (!s) return std::nullopt;
            auto it = s->stylesheets.find(withoutFragment(u));
            return it == s->stylesheets.end() ? std::nullopt : it->second;
        };
        hooks.anchorClicked = [self](const std::string& u) {
            // Only noted here. Navigating at once would run the filter, which may destroy the view
            // while it is still handling the click; touch() does it once click() has returned.
            if (auto s = self.lock()) s->clicked = u;
        };
        html = std::make_unique<HtmlView>(measure, options.font, ZOOM, std::move(hooks));

        hit.setTouchHandler([self](const TouchEvent& e) {
            auto s = self.lock();
            if (!s) return true;
            s->touch(e);
            return true;
        });
    }

    std::string clicked;  // set by a click on a link, taken right after it

    void touch(const TouchEvent& e) {
        Runtime* r = rt();
        if (!r) return;
        if (e.phase == TouchPhase::Began) {
            r->input().setFocus(hit.id(), e.id);
        } else if (e.phase == TouchPhase::Moved) {
            // A drag that has gone far enough is handed to the scroll view, so it scrolls the page
            // instead of ending as a click on a link.
            if (widget::ScrollView::movedPastHandover(e, false, true)) scroll->takeFocus(e);
        } else if (e.phase == TouchPhase::Ended) {
            // `page` moves with the scrolled content, so its local coordinates are page
            // coordinates wherever the page is scrolled to. Dividing by ZOOM turns them into the
            // CSS pixels click() expects.
            const display::Vec2 p = page.contentToLocal(e.x, e.y);
            clicked.clear();
            html->click(static_cast<int>(p.x / ZOOM), static_cast<int>(p.y / ZOOM));
            if (!clicked.empty()) {
                const std::string target = std::exchange(clicked, {});
                navigate(target, 0);
            }
        }
    }

    // Asks the filter; Load without one.
    UrlVerdict ask(const UrlRequest& request) {
        if (!options.filter) return UrlVerdict::Load;
        UrlFilter filter = options.filter;  // the filter may destroy the popup
        return filter(request);
    }

    void navigate(const std::string& target, int redirects) {
        if (state == WebPopupState::Closed) return;
        // The filter may destroy the popup; this reference keeps the members valid until the
        // method returns.
        auto keep = shared_from_this();
        // The first page, clicked links and every redirect pass here, so the filter is asked about
        // each address. It sees the target with its fragment, while the request goes without:
        // "page#part" is asked about whole and requested as "page".
        const UrlVerdict verdict = ask(UrlRequest{target});
        // The filter may have closed the popup itself, and then its verdict no longer counts.
        if (state == WebPopupState::Closed) return;
        switch (verdict) {
            case UrlVerdict::Close: close(); return;
            case UrlVerdict::Block: return;
            case UrlVerdict::OpenExternally:
                if (Runtime* r = rt()) r->services().urlOpener().openUrl(target);
                return;
            case UrlVerdict::Load: break;
        }
        const std::string address = withoutFragment(target);
        const auto parsed = net::parseUrl(address);
        if (!parsed) {
            // file:, javascript:, the close address and every other scheme: never loaded here.
            log::print("web popup: not loading a non-web address");
            return;
        }
        Runtime* r = rt();
        if (!r) return;
        if (auto refusal = net::transportRefusal(*parsed)) {
            fail(address, "refused");
            return;
        }
        // Once a page is shown, url stays with it until show() replaces it, because fetch()
        // compares origins with url. A link that fails to load thus leaves the current page and
        // its pictures as they were.
        if (state != WebPopupState::Shown) url = address;
        net::Request req;
        req.url = address;
        req.headers.push_back({"Accept", "text/html"});
        std::weak_ptr<Impl> self = weak_from_this();
        pageCall = r->http().request(std::move(req), [self, address, redirects](const net::Response& resp) {
            if (auto s = self.lock()) s->arrived(address, redirects, resp);
        });
    }

    void arrived(const std::string& address, int redirects, const net::Response& resp) {
        auto keep = shared_from_this();
        if (resp.isError) return fail(address, net::transportErrorName(resp.error));
        // Redirects go back through navigate(), so the filter, the address check and the transport
        // check apply to every hop.
        if (resp.status >= 300 && resp.status < 400) {
            if (resp.redirectUrl.empty()) return fail(address, "http " + std::to_string(resp.status));
            // `redirects` is the number of hops already followed. Were the limit 3, the redirects
            // arriving with 0, 1 and 2 would be followed and a fourth in a row, arriving with 3,
            // would fail.
            if (redirects >= MAX_REDIRECTS) return fail(address, "too many redirects");
            return navigate(resp.redirectUrl, redirects + 1);
        }
        if (resp.status < 200 || resp.status >= 300) return fail(address, "http " + std::to_string(resp.status));
        show(address, resp.body);
    }

    void fail(const std::string& address, const std::string& code) {
        auto keep = shared_from_this();
        // The filter is asked again, now with the error code. Only Close has an effect here; after
        // any other verdict the popup stays open.
        const UrlVerdict verdict = ask(UrlRequest{address, true, code});
        if (state == WebPopupState::Closed) return;
        if (verdict == UrlVerdict::Close) return close();
        // A page already on screen stays there when a later one fails; the note appears only while
        // no page is shown.
        if (state != WebPopupState::Shown) {
            state = WebPopupState::Failed;
            note.setText("The page could not be loaded (" + code + ").");
        }
    }

    void show(const std::string& address, const std::string& body) {
        // Set before load(), which may ask for stylesheets or images at once: fetch() takes the
        // page's origin from url.
        url = address;
        state = WebPopupState::Shown;
        note.setText("");
        // Forgets the requests of the former page before the new one adds its own. Results already
        // in pictures and stylesheets are kept and can serve the new page.
        fetches.clear();
        html->load(body, address, static_cast<int>(options.width / ZOOM));
        redraw();
        // Only a new page goes back to the top. This is not part of redraw(), which also runs when
        // a picture arrives while the user is reading.
        scroll->setContentPosition(0, 0);
    }

    void redraw() {
        html->draw(page);
        // The touch area is never lower than the popup: in a popup 600 high, a page of 200 gives
        // 600 and a page of 900 gives 900.
        const double h = std::max(options.height, html->cssHeight() * ZOOM);
        hit.setHeight(h);
        scroll->setScrollSize(0, h);
    }

    // Images and stylesheets: from the page's own origin only, each once.
    void fetch(const std::string& target, bool stylesheet) {
        const std::string address = withoutFragment(target);
        // A new layout can name the same files again, so addresses that are settled or in flight
        // are passed over.
        if ((stylesheet ? stylesheets.count(address) : pictures.count(address)) || fetches.count(address)) return;
        const auto want = net::parseUrl(address);
        const auto base = net::parseUrl(url);
        Runtime* r = rt();
        if (!r || !want || !base || !net::sameOrigin(*want, *base) || net::transportRefusal(*want)) {
            // A refusal is recorded as a failure, so the address is judged once and not at every
            // layout.
            if (stylesheet) stylesheets[address] = std::nullopt;
            else pictures[address] = std::nullopt;
            return;
        }
        net::Request req;
        req.url = address;
        std::weak_ptr<Impl> self = weak_from_this();
        fetches[address] = r->http().request(std::move(req), [self, address, stylesheet](const net::Response& resp) {
            if (auto s = self.lock()) s->fetched(address, stylesheet, resp);
        });
    }

    void fetched(const std::string& address, bool stylesheet, const net::Response& resp) {
        // A redirect counts as a failure here, unlike for the page: its target has not been
        // through the origin check in fetch().
        const bool ok = !resp.isError && resp.status >= 200 && resp.status < 300;
        if (stylesheet) {
            stylesheets[address] = ok ? std::optional<std::string>(resp.body) : std::nullopt;
        } else {
            pictures[address] = ok ? store(address, resp.body) : std::nullopt;
        }
        fetches.erase(address);
        // A failure brings nothing new to draw, so only a success costs a new layout.
        if (ok && state == WebPopupState::Shown) {
            html->relayout();
            redraw();
        }
    }

    // Writes a downloaded picture into the cache and checks it as every documents picture is.
    std::optional<HtmlView::Picture> store(const std::string& address, const std::string& bytes) {
        Runtime* r = rt();
        if (!r) return std::nullopt;
        // Whatever characters the address holds, the file name is made of eight hex digits and
        // stays inside the cache directory.
        const std::string name = std::string(CACHE_DIR) + "/" + hexOf(hashOf(address)) + ".img";
        const auto file = r->documentsDir() / name;
        std::error_code ec;
        // The error code is not read: without the directory, the write below fails and the picture
        // counts as failed.
        std::filesystem::create_directories(file.parent_path(), ec);
        if (!io::writeFileAtomic(file, bytes)) return std::nullopt;
        // Noted before the size check, so a file that turns out not to be a usable picture is
        // removed on close as well.
        cacheFiles.push_back(file);
        // The image lookup remembers what it found per name: tell it a picture was written.
        display::imageFilesChanged(*r);
        const auto size = display::documentImageSize(*r, name);
        if (!size) return std::nullopt;
        return HtmlView::Picture{name, size->first, size->second};
    }

    void close() {
        if (state == WebPopupState::Closed) return;
        // Set before anything is torn down, so a nested close() returns at once and a filter call
        // in progress finds the popup closed when it returns.
        state = WebPopupState::Closed;
        pageCall.cancel();
        fetches.clear();
        scroll.reset();
        frame.removeSelf();
        for (const auto& f : cacheFiles) io::removeFile(f);
        cacheFiles.clear();
        if (closedListener) {
            // Moved out before the call: the listener runs at most once, and it may destroy the
            // popup, as no member is touched afterwards.
            auto fn = std::move(closedListener);
            fn();
        }
    }
};

WebPopup::WebPopup(Runtime& rt, DisplayObject parent, WebPopupOptions options) : m_impl(std::make_shared<Impl>()) {
    m_impl->runtime = rt.serial();
    m_impl->options = std::move(options);
    m_impl->url = m_impl->options.url;
    m_impl->build(parent);
    // Runs inside the constructor, so the filter is asked before the owner can set a closed
    // listener. If it answers Close at this point, the owner learns of it only from state().
    m_impl->navigate(m_impl->options.url, 0);
}

WebPopup::~WebPopup() {
    m_impl->closedListener = nullptr;  // the owner is going: it is not told
    m_impl->close();
    m_impl->html.reset();
}

DisplayObject WebPopup::view() const { return m_impl->frame; }
WebPopupState WebPopup::state() const { return m_impl->state; }
const std::string& WebPopup::url() const { return m_impl->url; }
void WebPopup::setClosedListener(std::function<void()> listener) { m_impl->closedListener = std::move(listener); }
void WebPopup::close() { m_impl->close(); }

std::vector<WebPopup::Link> WebPopup::links() const {
    std::vector<Link> out;
    if (m_impl->state != WebPopupState::Shown) return out;
    for (const auto& l : m_impl->html->links()) {
        // Both corners are converted, so the bounds follow the current scroll position. A link at
        // CSS x 10 with width 40 runs from 10 * ZOOM to 50 * ZOOM within the page.
        const display::Vec2 a = m_impl->page.localToContent(l.x * ZOOM, l.y * ZOOM);
        const display::Vec2 b = m_impl->page.localToContent((l.x + l.width) * ZOOM, (l.y + l.height) * ZOOM);
        out.push_back({l.text, l.url, display::Bounds{a.x, a.y, b.x, b.y}});
    }
    return out;
}

double WebPopup::pageHeight() const {
    return m_impl->state == WebPopupState::Shown ? m_impl->html->cssHeight() * ZOOM : 0;
}

void WebPopup::scrollTo(double y, double timeMs) {
    // The scroll view is gone once the popup is closed.
    if (!m_impl->scroll) return;
    if (timeMs <= 0) {
        // The content moves up as the reader goes down: y 200 is the content position -200.
        m_impl->scroll->setContentPosition(0, -y);
    } else {
        m_impl->scroll->scrollToPosition(std::nullopt, -y, timeMs);
    }
}

}  // namespace engine::native
