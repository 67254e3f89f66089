// The notice page: the URL filter's table, and the dialog against the loopback test server's page
// (its links followed or handed to the browser, the page's close request, a load error, the back
// key).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../../../SessionSupport.hpp"
#include "../../../../support/NetRuntime.hpp"
#include "../../../../support/TestServerProcess.hpp"
#include "Script/Scene/Dialog/NoticeDialog.hpp"
#include "Script/Scene/Dialog/NoticeFilter.hpp"
#include "engine/backend/headless/RecordedUrlOpener.hpp"
#include "engine/services/Services.hpp"

using NoticeFilter::Verdict;

namespace {

// The base address that the table's cases are judged against. The dialog tests below use the test
// server's own base instead.
const std::string BASE = "https://zandoru3rd.example.com";
// More frames than a 500 ms pop-in or pop-out takes at the runtime's frame rate.
constexpr int POP = 40;

// One row of the filter table: an address, whether a load error was reported with it, and the
// verdict that must come out.
struct FilterCase {
    const char* url;
    bool error;
    Verdict verdict;
};

class NoticeFilterTable : public ::testing::TestWithParam<FilterCase> {};

// The verdicts are compared by name so that a failure prints readable words, and the address is
// added to tell the rows apart.
TEST_P(NoticeFilterTable, ParsesEachAddress) {
    const auto& c = GetParam();
    EXPECT_EQ(NoticeFilter::verdictName(NoticeFilter::classify(c.url, c.error, BASE)), NoticeFilter::verdictName(c.verdict))
        << c.url;
}

// The rows probe the edges of each rule. The close address must match to its end, so a longer path
// below it goes to the browser. Scheme, host and port must all agree with the base for a page to
// load in the popup, though letter case in the scheme and host does not matter. A user part before
// the host, a scheme other than http or https, and a relative path are blocked. A reported error
// outranks an address that would otherwise load.
INSTANTIATE_TEST_SUITE_P(
    Table, NoticeFilterTable,
    ::testing::Values(
        FilterCase{"popup:close", false, Verdict::Close},
        FilterCase{"popup:close?from=page", false, Verdict::Close},
        FilterCase{"https://zandoru3rd.example.com/web/notice_close", false, Verdict::Close},
        FilterCase{"https://zandoru3rd.example.com/web/3rd_info.html", false, Verdict::Load},
        FilterCase{"https://zandoru3rd.example.com/web/3rd_info_more.html", false, Verdict::Load},
        FilterCase{"https://zandoru3rd.example.com/web/3rd_info.html#top", false, Verdict::Load},
        FilterCase{"HTTPS://ZANDORU3RD.EXAMPLE.COM/web/3rd_info.html", false, Verdict::Load},
        FilterCase{"http://zandoru3rd.example.com/web/3rd_info.html", false, Verdict::Browser},
        FilterCase{"https://zandoru3rd.example.com/other.html", false, Verdict::Browser},
        FilterCase{"https://zandoru3rd.example.com/web/notice_close/more", false, Verdict::Browser},
        FilterCase{"https://zandoru3rd.example.com.evil.test/web/3rd_info.html", false, Verdict::Browser},
        FilterCase{"https://zandoru3rd.example.com:8443/web/3rd_info.html", false, Verdict::Browser},
        FilterCase{"https://www.example.org/news.html", false, Verdict::Browser},
        FilterCase{"https://zandoru3rd.example.com@evil.test/web/3rd_info.html", false, Verdict::Block},
        FilterCase{"file:///etc/passwd", false, Verdict::Block},
        FilterCase{"javascript:alert(1)", false, Verdict::Block},
        FilterCase{"intent://scan/#Intent;scheme=zxing;end", false, Verdict::Block},
        FilterCase{"zandoru3rd://open", false, Verdict::Block},
        FilterCase{"data:text/html,hi", false, Verdict::Block},
        FilterCase{"/web/3rd_info.html", false, Verdict::Block},
        FilterCase{"https://zandoru3rd.example.com/web/3rd_info.html", true, Verdict::Offline}));

// Runs the dialog against a real local server process, with a URL opener that only records. Tests
// open the notice, step the runtime until the page is there, tap its links and then compare the
// popup's address, the opened URLs and the recorded events.
class NoticeDialogTest : public ::testing::Test {
protected:
    // The server has to be running before the runtime is built, because the runtime's options take
    // the server's base address. The member order below guarantees this.
    explicit NoticeDialogTest(std::vector<std::string> serverArgs = {})
        : server(std::move(serverArgs)), net(test_support::NetRuntimeOptions{.server = server.base()}) {
        auto opener = std::make_unique<engine::services::RecordedUrlOpener>();
        // The plain pointer is taken before the move, since the unique_ptr is empty afterwards.
        // The services then own the opener, and the pointer is good for as long as they keep it.
        urls = opener.get();
        net.rt().services().setUrlOpener(std::move(opener));
        session.saveData().init();
        // The back-key listener is emptied here and again in the destructor, so no handler stays
        // behind from one test to the next.
        session.backKeyListener().clear();
    }
    ~NoticeDialogTest() override { session.backKeyListener().clear(); }

    DialogListener recorder() {
        // The listener captures the fixture, so it must not be called after the fixture is
        // destroyed. Names are stored in order of arrival, which lets the tests check willClose
        // before closed.
        return DialogListener([this](const DialogEvent& e) { events.emplace_back(e.name()); });
    }
    // Press and release share one position and one touch id, so they make up a single tap. The
    // step afterwards lets the runtime act on it before the caller checks anything.
    void tap(double x, double y) {
        net.rt().input().dispatchTouch(engine::TouchPhase::Began, x, y, 1, 0);
        net.rt().input().dispatchTouch(engine::TouchPhase::Ended, x, y, 1, 0);
        net.steps(1);
    }
    // Scrolls the link whose address ends with `tail` into sight and taps it.
    bool tapLink(engine::native::WebPopup& popup, const std::string& tail) {
        auto find = [&]() -> std::optional<engine::native::WebPopup::Link> {
            // The length is tested first because the subtraction is unsigned: a URL shorter than
            // the tail would wrap round to a huge start position and make compare throw.
            for (const auto& l : popup.links())
                if (l.url.size() >= tail.size() && l.url.compare(l.url.size() - tail.size(), tail.size(), tail) == 0)
                    return l;
            return std::nullopt;
        };
        auto link = find();
        if (!link) return false;
        // Leaves room above the link and never scrolls to a negative offset: a top edge at 1000
        // scrolls to 540, one at 400 stays at 0.
        popup.scrollTo(std::max(0.0, link->box.yMin - 160 - 300));
        // The link is looked up again because scrolling can move its box; a tap at the old centre
        // could miss it.
        link = find();
        tap((link->box.xMin + link->box.xMax) / 2, (link->box.yMin + link->box.yMax) / 2);
        return true;
    }
    // Until the popup shows its page (a few frames on the loopback server).
    void untilShown(NoticeDialog& d) {
        // The popup is fetched anew in each round because it can disappear while loading. The
        // limit of 60 steps keeps a page that never arrives from hanging the test.
        for (int i = 0; i < 60 && d.popup() && d.popup()->state() == engine::native::WebPopupState::Loading; ++i) net.steps(1);
    }

    // Declared before the runtime so that it is built first and destroyed last; swapping the two
    // would read the base address of a server not yet constructed.
    test_support::TestServerProcess server;
    test_support::NetRuntime net;
    Session& session = test_support::keepSession(net.rt());
    engine::services::RecordedUrlOpener* urls = nullptr;
    engine::DisplayObject layer = engine::display::newGroup();
    std::vector<std::string> events;
};

TEST_F(NoticeDialogTest, ShowsTheServersPageFollowsItsOwnLinksAndSendsOthersToTheBrowser) {
    auto d = NoticeDialog::open(session, layer, recorder()).lock();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->pageUrl(), server.base() + "/web/3rd_info.html");
    untilShown(*d);
    ASSERT_TRUE(d->popup());
    EXPECT_EQ(d->popup()->state(), engine::native::WebPopupState::Shown);
    // Lets the pop-in finish before the first tap.
    net.steps(POP);

    ASSERT_TRUE(tapLink(*d->popup(), "news.html"));
    EXPECT_EQ(urls->opened(), std::vector<std::string>{"https://www.example.org/news.html"});
    EXPECT_EQ(d->popup()->url(), server.base() + "/web/3rd_info.html");  // the popup stays

    ASSERT_TRUE(tapLink(*d->popup(), "/etc/passwd"));  // file: is blocked
    EXPECT_EQ(d->popup()->url(), server.base() + "/web/3rd_info.html");
    // The count is still that of the earlier news link, so the blocked address was not handed to
    // the browser either.
    EXPECT_EQ(urls->opened().size(), 1u);

    ASSERT_TRUE(tapLink(*d->popup(), "/web/3rd_info_more.html"));
    // Following a link of the server's own loads a new page in the same popup, so the test waits
    // again before reading the address.
    untilShown(*d);
    EXPECT_EQ(d->popup()->url(), server.base() + "/web/3rd_info_more.html");
    EXPECT_TRUE(events.empty());
}

TEST_F(NoticeDialogTest, ThePagesCloseRequestClosesThePopupAndTheNotice) {
    auto d = NoticeDialog::open(session, layer, recorder()).lock();
    untilShown(*d);
    net.steps(POP);
    ASSERT_TRUE(tapLink(*d->popup(), "popup:close"));
    // The popup goes immediately, while the notice around it needs its pop-out; both events are
    // therefore checked only after more steps.
    EXPECT_EQ(d->popup(), nullptr);
    net.steps(POP);
    EXPECT_EQ(events, (std::vector<std::string>{"willClose", "closed"}));
    EXPECT_EQ(layer.numChildren(), 0u);  // blocker, panel and popup gone
}

TEST_F(NoticeDialogTest, TheBackKeyWaitsForThePopInThenClosesThePopupAndTheNotice) {
    auto d = NoticeDialog::open(session, layer, recorder()).lock();
    // Three steps are well inside the pop-in, so this first back key must be ignored: the popup
    // stays and no event is recorded.
    net.steps(3);
    session.backKeyListener().call();
    EXPECT_NE(d->popup(), nullptr);
    EXPECT_TRUE(events.empty());
    net.steps(POP);
    session.backKeyListener().call();
    EXPECT_EQ(d->popup(), nullptr);
    net.steps(POP);
    EXPECT_EQ(events, (std::vector<std::string>{"willClose", "closed"}));
}

class NoticeDialogOfflineTest : public NoticeDialogTest {
protected:
    // The rule makes the server answer the notice page with status 500, so the first load fails
    // without the server having to be stopped.
    NoticeDialogOfflineTest() : NoticeDialogTest({"--rule", "/web/3rd_info.html=500"}) {}
};

TEST_F(NoticeDialogOfflineTest, ALoadErrorShowsTheOfflinePanelClosesThePopupAndKeepsTheCloseButton) {
    auto d = NoticeDialog::open(session, layer, recorder()).lock();
    // Waits for the popup to vanish, which is how the failed load shows itself; the limit ends the
    // loop if it never does.
    for (int i = 0; i < 60 && d->popup(); ++i) net.steps(1);
    EXPECT_EQ(d->popup(), nullptr);
    EXPECT_TRUE(d->showsOffline());
    // Losing the popup must not close the notice itself; the player still has to leave it, here
    // with the back key.
    EXPECT_TRUE(events.empty());
    net.steps(POP);
    ASSERT_TRUE(d->closeControl());
    session.backKeyListener().call();
    net.steps(POP);
    EXPECT_EQ(events, (std::vector<std::string>{"willClose", "closed"}));
}

}  // namespace
