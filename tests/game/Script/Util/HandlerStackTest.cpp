// HandlerStack: the top handler runs; dropping a token removes exactly its handler, in any order,
// and the one below is active again; a handler whose owner is gone never runs; handlers may
// install and drop handlers while they run.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Script/Util/HandlerStack.hpp"

using Stack = HandlerStack<>;
using Registration = Stack::Registration;

namespace {

// What the next call runs ("" for nothing).
std::string whoRuns(const Stack& stack, std::string& ran) {
    ran.clear();
    stack.call();
    return ran;
}

}  // namespace

TEST(HandlerStack, InstallAndDropOrdersGiveTheTopHandlerStillInstalled) {
    // Install a, b, c (in that order), then drop the listed ones in the listed order; after each
    // drop the handler that runs is the topmost one left.
    struct Case {
        std::vector<int> drops;  // 0 = a, 1 = b, 2 = c
        std::vector<std::string> runsAfterEachDrop;
    };
    const Case cases[] = {
        {{2, 1, 0}, {"b", "a", ""}},  // last in, first out
        {{0, 1, 2}, {"c", "c", ""}},  // first in, first out: the top stays until it goes itself
        {{1, 2, 0}, {"c", "a", ""}},  // the middle one first
        {{1, 0, 2}, {"c", "c", ""}},
        {{2, 0, 1}, {"b", "b", ""}},
    };
    for (const Case& c : cases) {
        Stack stack;
        std::string ran;
        std::vector<Registration> tokens;
        for (const char* name : {"a", "b", "c"}) tokens.push_back(stack.install([&ran, name] { ran = name; }));
        ASSERT_EQ(whoRuns(stack, ran), "c");
        for (std::size_t i = 0; i < c.drops.size(); ++i) {
            tokens[static_cast<std::size_t>(c.drops[i])].reset();
            EXPECT_EQ(whoRuns(stack, ran), c.runsAfterEachDrop[i]) << "drop " << i;
            EXPECT_EQ(stack.size(), c.drops.size() - i - 1);
        }
        EXPECT_FALSE(stack.call());
    }
}

TEST(HandlerStack, TokensTellWhetherTheirHandlerIsInstalledAndActive) {
    Stack stack;
    Registration empty;
    EXPECT_FALSE(empty.isInstalled());
    empty.reset();  // nothing to drop
    EXPECT_FALSE(stack.install(nullptr).isInstalled());  // an empty function installs nothing
    EXPECT_FALSE(stack.isSet());

    Registration a = stack.install([] {});
    Registration b = stack.install([] {});
    EXPECT_TRUE(a.isInstalled());
    EXPECT_FALSE(a.isActive());
    EXPECT_TRUE(b.isActive());
    // A moved token carries the registration; the moved-from one drops nothing.
    Registration moved = std::move(b);
    b.reset();
    EXPECT_TRUE(moved.isActive());
    // Assigning over a token drops the handler it held.
    moved = stack.install([] {});
    EXPECT_EQ(stack.size(), 2u);
    EXPECT_TRUE(moved.isActive());
    // Dropping twice, or after clear(), changes nothing.
    moved.reset();
    moved.reset();
    EXPECT_TRUE(a.isActive());
    stack.clear();
    EXPECT_FALSE(a.isInstalled());
    Registration later = stack.install([] {});
    a.reset();
    EXPECT_TRUE(later.isActive());
}

TEST(HandlerStack, AHandlerWhoseOwnerIsGoneNeverRuns) {
    struct Screen {
        explicit Screen(Stack& stack, std::vector<std::string>& log, std::string name)
            : m_name(std::move(name)), m_back(stack.install([this, &log] { log.push_back(m_name); })) {}
        std::string m_name;
        Registration m_back;
    };
    Stack stack;
    std::vector<std::string> log;
    auto title = std::make_unique<Screen>(stack, log, "title");
    auto menu = std::make_unique<Screen>(stack, log, "menu");
    auto dialog = std::make_unique<Screen>(stack, log, "dialog");
    stack.call();
    menu.reset();  // the screen under the dialog goes while the dialog is open
    dialog.reset();
    stack.call();
    title.reset();
    EXPECT_FALSE(stack.call());
    EXPECT_EQ(log, (std::vector<std::string>{"dialog", "title"}));

    // A token that outlives its stack does nothing.
    Registration orphan;
    {
        Stack gone;
        orphan = gone.install([] {});
    }
    EXPECT_FALSE(orphan.isInstalled());
    orphan.reset();
}

TEST(HandlerStack, AHandlerMayInstallAndDropHandlersWhileItRuns) {
    Stack stack;
    std::vector<std::string> log;
    Registration below = stack.install([&] { log.push_back("below"); });
    Registration opened;
    Registration self;
    // Opens a dialog from the back key: the dialog's handler waits for the next call.
    self = stack.install([&] {
        log.push_back("screen");
        opened = stack.install([&] {
            log.push_back("dialog");
            opened.reset();  // the dialog closes itself from its own handler
        });
    });
    stack.call();
    EXPECT_EQ(log, (std::vector<std::string>{"screen"}));
    stack.call();
    EXPECT_FALSE(opened.isInstalled());
    EXPECT_TRUE(self.isActive());
    // A handler that drops itself and destroys what it captured still finishes its call (the
    // assignment to `self` already dropped the screen's handler).
    auto owned = std::make_unique<std::string>("owned");
    self = stack.install([&, text = std::string("kept")] {
        self.reset();
        owned.reset();
        log.push_back(text);
    });
    stack.call();
    stack.call();
    EXPECT_EQ(log, (std::vector<std::string>{"screen", "dialog", "kept", "below"}));
    // A handler may put another in its place from its own call: assigning the token drops it.
    self = stack.install([&] {
        log.push_back("again");
        self = stack.install([&] { log.push_back("replaced"); });
    });
    stack.call();
    stack.call();
    EXPECT_EQ(log, (std::vector<std::string>{"screen", "dialog", "kept", "below", "again", "replaced"}));
    EXPECT_EQ(stack.size(), 2u);  // below and the replacement
    self.reset();
    stack.call();
    EXPECT_EQ(log.back(), "below");
}
