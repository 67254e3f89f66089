// The share popups and alerts: answers come on a later frame, never inside the call, and the desktop
// stand-in records what it was given.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "../../support/TempDir.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/backend/desktop/DesktopAlerts.hpp"
#include "engine/backend/desktop/DesktopShareSheet.hpp"
#include "engine/backend/headless/RecordedAlerts.hpp"
#include "engine/backend/headless/RecordedShareSheet.hpp"
#include "engine/services/Services.hpp"

using namespace engine::services;

TEST(ShareSheetTest, TheRecordedSheetAnswersOnlyWhenToldAndNeverInTheFrameOfTheCall) {
    engine::Runtime rt{engine::RuntimeConfig{}};
    engine::Runtime::Scope scope(rt);
    auto owned = std::make_unique<RecordedShareSheet>();
    // The reference is taken before the pointer is moved. The services own the sheet from then on,
    // and it stays valid while they hold it.
    RecordedShareSheet& sheet = *owned;
    rt.services().setShareSheet(std::move(owned));
    sheet.setAvailable(SharePopup::Twitter, false);

    std::vector<ShareOutcome> got;
    rt.services().shareSheet().share({SharePopup::Generic, "m", "images/a.png", "https://x"},
                                     [&](ShareOutcome o) { got.push_back(o); });
    rt.services().shareSheet().share({SharePopup::Twitter, "m", "", ""}, [&](ShareOutcome o) { got.push_back(o); });
    EXPECT_TRUE(got.empty());
    rt.step();
    EXPECT_TRUE(got.empty());  // called after frame 0: nothing before frame 2
    rt.step();
    // The second request is answered first: a missing popup needs no decision, so it does not wait
    // behind the open one.
    EXPECT_EQ(got, (std::vector<ShareOutcome>{ShareOutcome::Failed}));  // the missing popup
    rt.step();
    EXPECT_EQ(got.size(), 1u);  // the person has not decided yet
    // Even an answer given between frames is not delivered here; the callback runs in the next
    // step.
    sheet.answer(ShareOutcome::Cancelled);
    EXPECT_EQ(got.size(), 1u);
    rt.step();
    EXPECT_EQ(got, (std::vector<ShareOutcome>{ShareOutcome::Failed, ShareOutcome::Cancelled}));
    ASSERT_EQ(sheet.requests().size(), 2u);
    EXPECT_EQ(sheet.requests()[0].image, "images/a.png");
}

TEST(ShareSheetTest, TheDesktopStandInsRecordAndAnswerOnALaterFrame) {
    test_support::TempDir dir("sharesheet");
    DesktopShareSheet sheet(dir.path());
    DesktopAlerts alerts(dir.path());
    std::vector<ShareOutcome> got;
    std::vector<int> pressed;
    sheet.share({SharePopup::Twitter, "ザンドルで1,000点でた！\r\n#ザンドル", "images/title1_en.png", "https://x.y"},
                [&](ShareOutcome o) { got.push_back(o); });
    alerts.show({"", "no app", {"OK"}}, [&](int b) { pressed.push_back(b); });
    EXPECT_TRUE(got.empty());
    EXPECT_TRUE(pressed.empty());
    // The argument is the frame number: frame 1 is still too early and frame 2 brings the answers,
    // as with the runtime above.
    sheet.update(1);
    alerts.update(1);
    EXPECT_TRUE(got.empty());
    sheet.update(2);
    alerts.update(2);
    EXPECT_EQ(got, (std::vector<ShareOutcome>{ShareOutcome::Sent}));
    // Buttons are counted from 1, so the single OK button gives 1.
    EXPECT_EQ(pressed, (std::vector<int>{1}));

    std::ifstream in(dir / DesktopShareSheet::RECORD_FILE_NAME);
    std::string line;
    // The record holds one JSON object per line. The line break inside the message must be written
    // escaped, or this would read half an object.
    std::getline(in, line);
    const auto j = nlohmann::json::parse(line);
    EXPECT_EQ(j["popup"], "twitter");
    EXPECT_EQ(j["message"], "ザンドルで1,000点でた！\r\n#ザンドル");
    EXPECT_EQ(j["image"], "images/title1_en.png");
    EXPECT_EQ(j["url"], "https://x.y");
    EXPECT_TRUE(std::filesystem::exists(dir / DesktopAlerts::RECORD_FILE_NAME));
}
