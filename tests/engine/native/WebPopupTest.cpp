// The web popup against the loopback test server's notice page: the page laid out with its
// picture and links (and its script never run), the URL filter's verdict for each kind of link
// followed by a tap, a redirect to a foreign host asked of the filter, load errors, and a page
// that never answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/native/WebPopup.hpp"
#include "engine/backend/headless/RecordedUrlOpener.hpp"
#include "engine/services/Services.hpp"

#include "../../support/NetRuntime.hpp"
#include "../../support/TestServerProcess.hpp"

using namespace engine;
using engine::native::UrlRequest;
using engine::native::UrlVerdict;
using engine::native::WebPopup;
using engine::native::WebPopupOptions;
using engine::native::WebPopupState;

namespace {

struct Fixture {
    explicit Fixture(std::vector<std::string> serverArgs = {}) : server(std::move(serverArgs)) {
        auto opener = std::make_unique<services::RecordedUrlOpener>();
        urls = opener.get();
        net.rt().services().setUrlOpener(std::move(opener));
    }

    test_support::TestServerProcess server;
    test_support::NetRuntime net;
    services::RecordedUrlOpener* urls = nullptr;
    std::vector<std::string> asked;  // what the filter saw: "URL" or "error URL CODE"
    std::function<UrlVerdict(const UrlRequest&)> verdict = [](const UrlRequest&) { return UrlVerdict::Load; };

    std::string page() const { return server.base() + "/web/3rd_info.html"; }

    std::unique_ptr<WebPopup> open(const std::string& url) {
        WebPopupOptions o;
        o.x = 5;
        o.y = 160;
        o.width = 630;
        o.height = 800;
        o.url = url;
        o.filter = [this](const UrlRequest& r) {
            asked.push_back(r.isError ? "error " + r.url + " " + r.errorCode : r.url);
            return verdict(r);
        };
        return std::make_unique<WebPopup>(net.rt(), DisplayObject(), o);
    }
    void tap(double x, double y) {
        net.rt().post(QueuedTouch{TouchPhase::Began, x, y, 1});
        net.steps(1);
        net.rt().post(QueuedTouch{TouchPhase::Ended, x, y, 1});
        net.steps(1);
    }
    // Scrolls the link whose address ends with `tail` into sight (popup top 160) and taps it.
    bool tapLink(WebPopup& popup, const std::string& tail) {
        auto find = [&]() -> std::optional<WebPopup::Link> {
            for (const auto& l : popup.links())
                if (l.url.size() >= tail.size() && l.url.compare(l.url.size() - tail.size(), tail.size(), tail) == 0)
                    return l;
            return std::nullopt;
        };
        auto link = find();
        if (!link) return false;
        popup.scrollTo(std::max(0.0, link->box.yMin - 160 - 300));
        link = find();
        tap((link->box.xMin + link->box.xMax) / 2, (link->box.yMin + link->box.yMax) / 2);
        return true;
    }
    // The page's words, in the order they were drawn (each word is a text object).
    std::string texts() {
        std::vector<std::pair<display::Vec2, std::string>> words;
        net.rt().display().forEachNode([&](display::Node& n) {
            if (n.kind == display::Kind::Text && n.name == "page text") words.push_back({{n.x, n.y}, n.text});
        });
        std::sort(words.begin(), words.end(), [](const auto& a, const auto& b) {
            return a.first.y != b.first.y ? a.first.y < b.first.y : a.first.x < b.first.x;
        });
        std::string out;
        for (const auto& w : words) out += w.second;
        return out;
    }
    int images() {
        int n = 0;
        net.rt().display().forEachNode([&](display::Node& node) {
            if (node.kind == display::Kind::Image && node.name == "page image") ++n;
        });
        return n;
    }
};

bool contains(const std::vector<std::string>& v, const std::string& s) {
    for (const auto& x : v)
        if (x.find(s) != std::string::npos) return true;
    return false;
}

}  // namespace

TEST(WebPopup, ShowsTheNoticePageWithItsPictureAndLinksAndRunsNoScript) {
    Fixture fx;
    auto popup = fx.open(fx.page());
    EXPECT_EQ(fx.asked, std::vector<std::string>{fx.page()});  // asked before loading
    EXPECT_EQ(popup->state(), WebPopupState::Loading);
    fx.net.steps(4);
    ASSERT_EQ(popup->state(), WebPopupState::Shown);
    EXPECT_EQ(popup->url(), fx.page());
    EXPECT_GT(popup->pageHeight(), 300);

    const auto links = popup->links();
    std::vector<std::string> urls;
    for (const auto& l : links) urls.push_back(l.url);
    const std::vector<std::string> expected = {
        fx.server.base() + "/web/3rd_info_more.html", "https://www.example.org/news.html",
        fx.server.base() + "/web/redirect_foreign", "popup:close", "file:///etc/passwd", "javascript:alert('x')"};
    EXPECT_EQ(urls, expected);
    for (const auto& l : links) {
        EXPECT_GT(l.box.width(), 10) << l.url;
        EXPECT_GE(l.box.xMin, 5) << l.url;  // inside the popup
        EXPECT_GT(l.box.yMin, 160) << l.url;
    }
    // Texts are laid out and drawn; the page's script wrote nothing.
    const std::string texts = fx.texts();
    EXPECT_NE(texts.find("ゲームからのお知らせ"), std::string::npos) << texts;
    EXPECT_NE(texts.find("くわしいお知らせ"), std::string::npos) << texts;
    EXPECT_EQ(texts.find("動きました"), std::string::npos) << texts;
    // The page's own stylesheet arrived and was applied: the note is green.
    std::string green;
    fx.net.rt().display().forEachNode([&](display::Node& n) {
        if (n.name == "page text" && std::abs(n.fill.r - 0x1e / 255.0) < 0.01 && std::abs(n.fill.g - 0x8c / 255.0) < 0.01)
            green += n.text;
    });
    EXPECT_NE(green.find("ください"), std::string::npos) << green;
    EXPECT_TRUE(contains(fx.server.requests(), "GET /web/notice.css"));
    // The picture came from the page's own server, passed the check and is drawn.
    EXPECT_EQ(fx.images(), 1);
    EXPECT_TRUE(contains(fx.server.requests(), "GET /web/notice_logo.png"));
}

TEST(WebPopup, TheFilterDecidesWhatEachKindOfLinkDoes) {
    struct Case {
        const char* link;
        UrlVerdict verdict;
        const char* urlAfter;  // the page shown afterwards (relative to the server)
        bool openAfter;
        bool handedToOpener;
    };
    const Case cases[] = {
        {"/web/3rd_info_more.html", UrlVerdict::Load, "/web/3rd_info_more.html", true, false},
        {"/web/3rd_info_more.html", UrlVerdict::Block, "/web/3rd_info.html", true, false},
        {"news.html", UrlVerdict::OpenExternally, "/web/3rd_info.html", true, true},
        {"popup:close", UrlVerdict::Close, "/web/3rd_info.html", false, false},
        {"popup:close", UrlVerdict::Load, "/web/3rd_info.html", true, false},     // not an address to load
        {"/etc/passwd", UrlVerdict::Load, "/web/3rd_info.html", true, false},     // file: is never read
        {"alert('x')", UrlVerdict::Load, "/web/3rd_info.html", true, false},      // javascript: never runs
    };
    for (const Case& c : cases) {
        Fixture fx;
        auto popup = fx.open(fx.page());
        fx.net.steps(4);
        ASSERT_EQ(popup->state(), WebPopupState::Shown) << c.link;
        bool closedTold = false;
        popup->setClosedListener([&] { closedTold = true; });
        fx.asked.clear();
        fx.verdict = [&](const UrlRequest&) { return c.verdict; };
        ASSERT_TRUE(fx.tapLink(*popup, c.link)) << c.link;
        fx.net.steps(4);
        ASSERT_EQ(fx.asked.size(), 1u) << c.link;  // the tapped link, and nothing else
        EXPECT_NE(fx.asked[0].find(c.link), std::string::npos) << c.link;
        EXPECT_EQ(popup->isOpen(), c.openAfter) << c.link;
        EXPECT_EQ(closedTold, !c.openAfter) << c.link;
        if (c.openAfter) {
            EXPECT_EQ(popup->url(), fx.server.base() + c.urlAfter) << c.link;
        } else {
            EXPECT_FALSE(popup->view().isValid()) << c.link;
        }
        EXPECT_EQ(fx.urls->opened().size(), c.handedToOpener ? 1u : 0u) << c.link;
        // Nothing but the two pages, the picture and the stylesheet was ever asked of the server.
        for (const auto& r : fx.server.requests())
            EXPECT_TRUE(r.find("/web/3rd_info") != std::string::npos || r.find("/web/notice_") != std::string::npos ||
                        r.find("/web/notice.css") != std::string::npos)
                << c.link << ": " << r;
    }
}

TEST(WebPopup, ARedirectIsAskedOfTheFilterBeforeItIsFollowed) {
    Fixture fx;
    auto popup = fx.open(fx.page());
    fx.net.steps(4);
    fx.asked.clear();
    fx.verdict = [](const UrlRequest& r) {
        return r.url.find("example.org") != std::string::npos ? UrlVerdict::Block : UrlVerdict::Load;
    };
    ASSERT_TRUE(fx.tapLink(*popup, "/web/redirect_foreign"));
    fx.net.steps(4);
    const std::vector<std::string> expected = {fx.server.base() + "/web/redirect_foreign",
                                               "https://www.example.org/moved.html"};
    EXPECT_EQ(fx.asked, expected);
    EXPECT_EQ(popup->url(), fx.page());  // blocked: the notice stays
    EXPECT_TRUE(popup->isOpen());
}

TEST(WebPopup, LoadErrorsGoToTheFilterWithTheirCode) {
    struct Case {
        const char* name;
        std::vector<std::string> serverArgs;
        bool deadServer;
        const char* code;
    };
    const Case cases[] = {
        {"not found", {"--rule", "/web/3rd_info.html=404"}, false, "http 404"},
        {"server error", {"--rule", "/web/3rd_info.html=500"}, false, "http 500"},
        {"nobody listening", {}, true, "connect"},
        {"never answers", {"--rule", "/web/3rd_info.html=hang"}, false, "timeout"},
    };
    for (const Case& c : cases) {
        for (UrlVerdict onError : {UrlVerdict::Close, UrlVerdict::Block}) {
            Fixture fx(c.serverArgs);
            const std::string url = c.deadServer
                                        ? "http://127.0.0.1:" + std::to_string(test_support::freeLoopbackPort()) +
                                              "/web/3rd_info.html"
                                        : fx.page();
            fx.verdict = [&](const UrlRequest& r) { return r.isError ? onError : UrlVerdict::Load; };
            auto popup = fx.open(url);
            fx.net.steps(4);  // a headless frame waits for the outcome: the 1 s time-out included
            ASSERT_EQ(fx.asked.size(), 2u) << c.name;
            EXPECT_EQ(fx.asked[1], "error " + url + " " + c.code) << c.name;
            if (onError == UrlVerdict::Close) {
                EXPECT_FALSE(popup->isOpen()) << c.name;
            } else {
                EXPECT_EQ(popup->state(), WebPopupState::Failed) << c.name;
            }
        }
    }
}

TEST(WebPopup, AFilterThatDestroysThePopupAndAPopupClosedWhileLoadingAreSafe) {
    Fixture fx;
    std::unique_ptr<WebPopup> popup;
    fx.verdict = [&](const UrlRequest& r) {
        if (r.url.find("more") != std::string::npos) popup.reset();  // the owner goes from its filter
        return UrlVerdict::Load;
    };
    popup = fx.open(fx.page());
    fx.net.steps(4);
    ASSERT_TRUE(fx.tapLink(*popup, "/web/3rd_info_more.html"));
    EXPECT_FALSE(popup);
    fx.net.steps(3);

    auto second = fx.open(fx.page());
    second->close();  // while its page is in flight: no answer reaches it
    fx.net.steps(3);
    EXPECT_FALSE(second->isOpen());
    second.reset();
    fx.net.steps(1);
}
