// Local notifications recorded by the stand-in, and the iOS push token hand-over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../CoreTestSupport.hpp"
#include "Script/Session.hpp"
#include "Script/Hooks.hpp"
#include "Script/Manager/Notification.hpp"
#include "engine/core/Log.hpp"
#include "engine/backend/headless/RecordedNotifications.hpp"

#include "../../../support/OddFiles.hpp"

using core_test::CoreRuntime;
using core_test::Options;
using EventType = Notification::EventType;
using NotificationEvent = Notification::NotificationEvent;

namespace {

// Runs the notification tests against a runtime of a chosen platform, iOS unless a derived fixture
// says otherwise. Members are built in the order they stand, so the log sink listens before the
// runtime starts and both hooks are set before the constructor body calls load() and init(). The
// teardown goes the other way: the hook tokens go first, while the vectors and the counter their
// lambdas write to still exist.
class CoreNotificationTest : public ::testing::Test {
protected:
    explicit CoreNotificationTest(engine::Platform p = engine::Platform::IOS) : c(options(p)) {
        Session::active().notification().load();
        Session::active().notification().init();
    }
    static Options options(engine::Platform p) {
        Options o;
        o.platform = p;
        return o;
    }

    std::vector<std::string> logLines;
    // Declared after logLines because its lambda appends there: the sink must go away before the
    // vector does.
    engine::log::SinkScope sink{[this](std::string_view line) { logLines.emplace_back(line); }};
    CoreRuntime c;
    std::vector<std::string> registered;
    int fetches = 0;
    // The token is held as a member so that the hook stays set for the whole test.
    Hooks::Hook<const std::string&>::Registration registerHook =
        Session::active().hooks().ludaraAsyncRegisterDevice.set([this](const std::string& t) { registered.push_back(t); });
    Hooks::Hook<>::Registration fetchHook = Session::active().hooks().ludaraAsyncFetchPresents.set([this] { ++fetches; });
};

// TEST_F builds its fixture without arguments, so another platform needs a class of its own that
// passes it to the base.
class CoreNotificationAndroidTest : public CoreNotificationTest {
protected:
    CoreNotificationAndroidTest() : CoreNotificationTest(engine::Platform::Android) {}
};

}  // namespace

// The record is an array in the order of the set() calls. cancel() leaves a file holding an empty
// array and does not delete it, so the last readFile() finds "[]" and not a missing file.
TEST_F(CoreNotificationTest, ScheduledNotificationsAreRecordedAndCancelEmptiesTheRecord) {
    const auto file = c.dir() / engine::services::DesktopNotifications::RECORD_FILE_NAME;
    Session::active().notification().set(86400, "トルヴィがピカピカだよ！");
    Session::active().notification().set(60, "ボーナスタイム開始！");
    const auto record = nlohmann::json::parse(core_test::readFile(file).value());
    ASSERT_TRUE(record.is_array());
    ASSERT_EQ(record.size(), 2u);
    // The due time is the runtime's clock plus the delay, so this holds only while no step moves
    // the clock between set() and here.
    EXPECT_EQ(record[0], (nlohmann::json{{"delay", 86400}, {"due", c.now() + 86400}, {"text", "トルヴィがピカピカだよ！"}}));
    EXPECT_EQ(record[1]["delay"], 60);
    EXPECT_EQ(core_test::notifications().pending().size(), 2u);
    Session::active().notification().cancel();
    EXPECT_EQ(core_test::readFile(file), "[]");
    EXPECT_TRUE(core_test::notifications().pending().empty());
}

// An unreadable record counts as no notifications, and the next set() writes a record with its own
// entry alone: one pending entry, with nothing carried over from the broken text.
TEST_F(CoreNotificationTest, ABrokenRecordStartsAfresh) {
    core_test::writeFile(c.dir() / engine::services::DesktopNotifications::RECORD_FILE_NAME, "{not json");
    EXPECT_TRUE(core_test::notifications().pending().empty());
    Session::active().notification().set(5, "x");
    ASSERT_EQ(core_test::notifications().pending().size(), 1u);
    EXPECT_EQ(core_test::notifications().pending()[0].text, "x");
}

TEST_F(CoreNotificationTest, SomethingOtherThanAFileAsTheRecordReadsAsEmptyAndIsReplacedByTheNextWrite) {
    for (auto kind : test_support::allOddFiles()) {
        // Each kind gets a runtime of its own, and the odd file is planted in that runtime's
        // directory before the first read.
        CoreRuntime own;
        const auto file = own.dir() / engine::services::DesktopNotifications::RECORD_FILE_NAME;
        ASSERT_TRUE(test_support::plantOddFile(file, kind));
        EXPECT_TRUE(core_test::notifications().pending().empty()) << test_support::oddFileName(kind);
        Session::active().notification().set(5, "x");
        // The write fails here, and pending() stays empty after set(): what counts is the record
        // on disk, and no copy in memory stands in for it.
        if (kind == test_support::OddFile::Directory) {
            EXPECT_TRUE(test_support::stillOddFile(file, kind));  // cannot be replaced; logged
            EXPECT_TRUE(core_test::notifications().pending().empty());
        } else {
            // The FIFO or the link gives way to a record of our own; /dev/zero is never read.
            EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file)));
            ASSERT_EQ(core_test::notifications().pending().size(), 1u) << test_support::oddFileName(kind);
        }
        Session::active().notification().cancel();
    }
}

// Two writes, so that the second has to replace an existing record. The directory is then searched
// for every name that begins with the record's name, and the record itself must be the only one.
TEST_F(CoreNotificationTest, TheRecordIsReplacedInOneStepAndNoTemporaryFileIsLeft) {
    Session::active().notification().set(5, "a");
    Session::active().notification().set(6, "b");
    const std::string record = engine::services::DesktopNotifications::RECORD_FILE_NAME;
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(c.dir())) {
        const std::string name = e.path().filename().string();
        // rfind() with position 0 is a "starts with" test, so the record's name with a suffix
        // added would be collected too.
        if (name.rfind(record, 0) == 0) names.push_back(name);
    }
    EXPECT_EQ(names, std::vector<std::string>{record});
}

// Built by hand without the fixture, since the point is a configuration with no directory. The
// notification object takes its runtime and hooks as arguments, and set() works here after load()
// alone.
TEST(CoreNotificationMemoryTest, WithoutADocumentsDirectoryTheStandInKeepsThemInMemory) {
    engine::RuntimeConfig config;  // no documents directory
    engine::Runtime rt(config);
    engine::Runtime::Scope scope(rt);  // the analytics wrapper still looks the runtime up
    Hooks::Slots hooks;
    Notification notification(rt, hooks);
    notification.load();
    notification.set(60, "x");
    // pending() is reached through the concrete type. The cast gives null if the runtime chose
    // another implementation, and the ASSERT stops the test before the pointer is used.
    auto* recorded = dynamic_cast<engine::services::RecordedNotifications*>(&rt.services().notifications());
    ASSERT_NE(recorded, nullptr);
    ASSERT_EQ(recorded->pending().size(), 1u);
    EXPECT_EQ(recorded->pending()[0].delay, 60);
    notification.cancel();
    EXPECT_TRUE(recorded->pending().empty());
}

// Follows the token through its possible orders: a registration before any token, an event without
// a token, an event with one, and a second registration. Each registration call makes one platform
// request, hence 1 and then 2, but the hook runs only when a token is already held.
TEST_F(CoreNotificationTest, PushTokenIsKeptWithoutHyphensAndHandedOverOnlyAtRegistration) {
    Session::active().notification().registerPushNotifications();  // no token yet: only the platform request
    EXPECT_TRUE(registered.empty());
    EXPECT_EQ(core_test::notifications().pushRegistrationRequests(), 1);

    EXPECT_TRUE(core_test::notifications().deliver({EventType::PushRegistration, std::nullopt}));
    EXPECT_FALSE(Session::active().notification().isDeviceToken());  // no token: nothing changes
    // All five hyphens go, including the doubled one: "ab-12-c-d9--e" becomes "ab12cd9e".
    EXPECT_TRUE(core_test::notifications().deliver({EventType::PushRegistration, "ab-12-c-d9--e"}));
    EXPECT_EQ(Session::active().notification().deviceToken(), "ab12cd9e");
    EXPECT_TRUE(Session::active().notification().isDeviceToken());
    EXPECT_TRUE(registered.empty());  // a token that arrives after the call waits for the next one

    Session::active().notification().registerPushNotifications();
    EXPECT_EQ(registered, std::vector<std::string>{"ab12cd9e"});
    EXPECT_EQ(core_test::notifications().pushRegistrationRequests(), 2);
    // The token must not show up in the log. The sink has been collecting since before the runtime
    // was built, so this covers the whole test.
    for (const auto& line : logLines) EXPECT_EQ(line.find("ab12cd9e"), std::string::npos) << line;
}

TEST_F(CoreNotificationTest, RemoteNotificationFetchesPresentsAndOthersAreIgnored) {
    core_test::notifications().deliver({EventType::Remote, std::nullopt});
    EXPECT_EQ(fetches, 1);
    Session::active().notification().eventListener({EventType::Local, std::nullopt});
    // An unknown type and a JSON value that is no object must both turn into events that fetch
    // nothing, even though the bare string reads "remote".
    Session::active().notification().eventListener(Notification::eventFromJson({{"type", "badge"}}));
    Session::active().notification().eventListener(Notification::eventFromJson(nlohmann::json("remote")));
    EXPECT_EQ(fetches, 1);
    // The token comes out of the parser with its hyphen. They are removed later, when the listener
    // stores it.
    EXPECT_EQ(Notification::eventFromJson({{"type", "remoteRegistration"}, {"token", "t-1"}}).token, "t-1");
}

// The platform is checked twice: the service refuses to deliver, and the listener called directly
// ignores the event as well. Registration makes no platform request at all.
TEST_F(CoreNotificationAndroidTest, PushDoesNothingAwayFromIOS) {
    EXPECT_FALSE(core_test::notifications().deliver({EventType::Remote, std::nullopt}));
    Session::active().notification().eventListener({EventType::Remote, std::nullopt});
    EXPECT_EQ(fetches, 0);
    Session::active().notification().registerPushNotifications();
    EXPECT_EQ(core_test::notifications().pushRegistrationRequests(), 0);
    Session::active().notification().set(10, "ok");  // local reminders work everywhere
    EXPECT_EQ(core_test::notifications().pending().size(), 1u);
}
