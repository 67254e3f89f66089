// The native extension's stand-ins: answers on later frames only while the token lives, scripted
// answers and answers that never come (in memory), the desktop's table and its record file with
// secrets redacted.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "../../support/NetRuntime.hpp"
#include "engine/backend/desktop/DesktopNativeExtension.hpp"
#include "engine/backend/headless/RecordedNativeExtension.hpp"
#include "engine/services/Services.hpp"

namespace {

using engine::services::DesktopNativeExtension;
using engine::services::NativeArgs;
using engine::services::NativeMessage;
using engine::services::NativeValue;
using engine::services::RecordedNativeExtension;

NativeMessage msg(std::initializer_list<NativeValue> values) { return NativeMessage(values); }

TEST(RecordedNativeExtension, ScriptedAnswersArriveOnePerFrameWhileTheTokenLives) {
    test_support::NetRuntime net;
    RecordedNativeExtension ext(net.rt().servicePollers());
    ext.setAnswer("getActiveNetworkInfo", 1.0);
    // Two messages for one call: they are handed out one per frame, so the steps below must see
    // one entry, then two.
    ext.setAsyncAnswers("asyncFetchDisplayName", {msg({{}, std::string("asyncFetchDisplayName"), std::string("SUCCESS")}),
                                                  msg({{}, std::string("asyncFetchDisplayName"), std::string("ERROR")})});
    EXPECT_EQ(ext.call("getActiveNetworkInfo", {}), NativeValue(1.0));
    EXPECT_EQ(ext.call("getIOSVersion", {}), NativeValue{});  // unscripted: nothing

    std::vector<NativeMessage> got;
    auto token = ext.callAsync("asyncFetchDisplayName", [&](const NativeMessage& m) { got.push_back(m); }, {});
    // No answers are scripted for this name, so the call stays pending however many frames run.
    auto silent = ext.callAsync("asyncAutoLogin", [&](const NativeMessage& m) { got.push_back(m); }, {});
    EXPECT_TRUE(got.empty());  // never inside the call
    net.steps(1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0][2], NativeValue(std::string("SUCCESS")));
    net.steps(1);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[1][2], NativeValue(std::string("ERROR")));
    net.steps(3);
    EXPECT_EQ(got.size(), 2u);
    EXPECT_TRUE(silent.isPending());  // an answer that never comes
    // Plain and asynchronous calls share one log in call order: two plain ones, then two
    // asynchronous, so index 2 is the first asynchronous call. Unscripted calls are logged too.
    ASSERT_EQ(ext.calls().size(), 4u);
    EXPECT_EQ(ext.calls()[2].name, "asyncFetchDisplayName");
    EXPECT_TRUE(ext.calls()[2].async);
}

TEST(RecordedNativeExtension, ADroppedTokenHearsNothingAndTokensOutliveTheRuntime) {
    // Declared outside the block so that it outlives both the runtime and the extension.
    engine::CallToken kept;
    {
        test_support::NetRuntime net;
        RecordedNativeExtension ext(net.rt().servicePollers());
        ext.setAsyncAnswers("init", {msg({{}, std::string("init"), std::string("SUCCESS")})});
        int calls = 0;
        {
            // The token is destroyed at the closing brace, before any frame has run, which cancels
            // the call.
            auto token = ext.callAsync("init", [&](const NativeMessage&) { ++calls; }, {true});
        }
        net.steps(2);
        EXPECT_EQ(calls, 0);
        // A dropped call must also leave the list of pending calls, not merely stay quiet.
        EXPECT_EQ(ext.pendingCalls(), 0u);
        kept = ext.callAsync("init", [](const NativeMessage&) {}, {});
    }
    // The token is asked after everything that could answer it is gone. It must report that it is
    // not pending, without reaching into the destroyed extension.
    EXPECT_FALSE(kept.isPending());
}

TEST(DesktopNativeExtension, AnswersFromTheGamesTableAndRecordsWithoutSecrets) {
    test_support::NetRuntime net;
    DesktopNativeExtension ext(net.rt().servicePollers(), net.dir());
    ext.setAnswer("getActiveNetworkInfo", 1.0);
    // Answers calls that have no entry of their own in the table. The name comes as a view, so it
    // is copied into a string before it goes into the message.
    ext.setDefaultResponder([](std::string_view name, const NativeArgs&) {
        return std::vector<NativeMessage>{msg({{}, std::string(name), std::string("SUCCESS")})};
    });
    // The index counts the arguments of the call, so 0 is the token passed below. It has to be set
    // before the call, as the record is written from it.
    ext.setSecretArgument("asyncRegisterDevice", 0);
    EXPECT_EQ(ext.call("getActiveNetworkInfo", {}), NativeValue(1.0));
    std::vector<NativeMessage> got;
    auto token = ext.callAsync("asyncRegisterDevice", [&](const NativeMessage& m) { got.push_back(m); },
                               {std::string("TOKENSECRET")});
    net.steps(1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0][1], NativeValue(std::string("asyncRegisterDevice")));
    std::ifstream in(ext.recordFile());
    const std::string record((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(record.find(R"({"kind":"call","name":"getActiveNetworkInfo","values":[]})"), std::string::npos) << record;
    EXPECT_NE(record.find(R"("<redacted>")"), std::string::npos) << record;
    EXPECT_NE(record.find(R"({"kind":"answer","name":"asyncRegisterDevice")"), std::string::npos) << record;
    // The search covers the whole file, so the secret may not turn up in the answer's entry
    // either.
    EXPECT_EQ(record.find("TOKENSECRET"), std::string::npos) << record;
}

TEST(Services, TheRuntimeOffersTheDesktopStandInsWithADocumentsDirectory) {
    test_support::NetRuntime net;
    // A dynamic_cast on a pointer gives null for another type, so this proves which implementation
    // the runtime picked.
    EXPECT_NE(dynamic_cast<DesktopNativeExtension*>(&net.rt().services().nativeExtension()), nullptr);
}

}  // namespace
