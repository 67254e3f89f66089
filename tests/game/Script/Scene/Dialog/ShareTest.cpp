// Sharing: the LINE form encoding, the shared picture's range check, and which popup (or alert)
// each platform uses.
#include <gtest/gtest.h>

#include <string>

#include "DialogTestSupport.hpp"
#include "Script/Session.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Scene/Dialog/Share.hpp"

using dialog_test::DialogFixture;
using engine::services::ShareOutcome;
using engine::services::SharePopup;

// Letters and digits pass through, a space becomes a plus, and other bytes become a percent sign
// with two upper-case hex digits, so the comma, 0x2C, gives %2C. Even "-_.~" is escaped, which
// ordinary URI escaping leaves alone. A missing text encodes like an empty one.
TEST(ShareTextTest, EncodesEachLineBreakOnceAndEveryOtherByteByTheFormRules) {
    const struct {
        std::optional<std::string> in;
        const char* out;
    } cases[] = {
        {std::nullopt, ""},
        {"", ""},
        {"Az09", "Az09"},
        {"a b", "a+b"},
        {"1,000", "1%2C000"},
        {"a\r\nb", "a%0D%0Ab"},   // CR LF: once, not CR CR LF
        {"a\nb", "a%0D%0Ab"},     // a lone LF
        {"a\rb", "a%0D%0Ab"},     // a lone CR
        {"a\r\n\r\nb", "a%0D%0A%0D%0Ab"},
        {"点", "%E7%82%B9"},      // each byte of a UTF-8 character
        {"+%&=?/", "%2B%25%26%3D%3F%2F"},
        {"-_.~", "%2D%5F%2E%7E"},
    };
    for (const auto& c : cases) EXPECT_EQ(Share::encodeShareText(c.in), c.out) << c.in.value_or("(none)");
}

// The picture number is the rider minus 1000, from 1001 (rival1) to 1288 (rival288), both ends
// included. Everything else falls back to the title picture, fractions too. The range has to be
// checked before any conversion to an integer, as converting a double like 1e300 to int is
// undefined in C++.
TEST(ShareTextTest, TheSharedPictureIsARivalsOnlyForARivalBikeNumber) {
    const struct {
        double rider;
        const char* picture;
    } cases[] = {
        {1, "images/title1_en.png"},       {1000, "images/title1_en.png"}, {1001, "images/rival/rival1.png"},
        {1288, "images/rival/rival288.png"}, {1289, "images/title1_en.png"}, {1001.5, "images/title1_en.png"},
        {-5, "images/title1_en.png"},      {1e300, "images/title1_en.png"},
    };
    for (const auto& c : cases) EXPECT_EQ(Share::sharePicture(c.rider), c.picture) << c.rider;
}

namespace {
class ShareTest : public DialogFixture {
protected:
    explicit ShareTest(engine::Platform p = engine::Platform::Android) : DialogFixture(p) {}
    // No file reads as an empty record, so "nothing was reported" also holds when nothing has ever
    // been written.
    std::string analyticsRecord() {
        return core_test::readFile(m_core.dir() / "analytics.jsonl").value_or("");
    }
    static std::size_t count(const std::string& hay, const std::string& needle) {
        std::size_t n = 0;
        for (auto pos = hay.find(needle); pos != std::string::npos; pos = hay.find(needle, pos + 1)) ++n;
        return n;
    }
};
class IosShareTest : public ShareTest {
protected:
    IosShareTest() : ShareTest(engine::Platform::IOS) {}
};
}  // namespace

// A cancelled share is the telling case here: it is still recorded, while the iOS fixture expects
// no record for it. The current rider chooses the image, 1005 giving rival5. The frames run
// between the answer and the reading of the record file.
TEST_F(ShareTest, AndroidUsesTheGenericPopupAndReportsEveryOutcome) {
    SaveData::active().setTolviCurrentNo(1005);
    Share::shareToSocial(rt().services(), "msg");
    ASSERT_EQ(shareSheet->requests().size(), 1u);
    const auto& r = shareSheet->requests()[0];
    EXPECT_EQ(r.popup, SharePopup::Generic);
    EXPECT_EQ(r.message, "msg");
    EXPECT_EQ(r.image, "images/rival/rival5.png");
    EXPECT_EQ(r.url, Share::SHORT_LINK);
    shareSheet->answer(ShareOutcome::Cancelled);
    frames(2);
    EXPECT_GT(count(analyticsRecord(), "/button/twitter"), 0u);
}

// The record is still without the entry after the cancel, so the entry found at the end can only
// come from the second share, which was answered as sent.
TEST_F(IosShareTest, ElsewhereTheTwitterPopupAndACancelIsNotReported) {
    Share::shareToSocial(rt().services(), "msg");
    ASSERT_EQ(shareSheet->requests().size(), 1u);
    EXPECT_EQ(shareSheet->requests()[0].popup, SharePopup::Twitter);
    EXPECT_EQ(shareSheet->requests()[0].image, "images/title1_en.png");
    shareSheet->answer(ShareOutcome::Cancelled);
    frames(2);
    EXPECT_EQ(count(analyticsRecord(), "/button/twitter"), 0u);
    Share::shareToSocial(rt().services(), "msg");
    shareSheet->answer(ShareOutcome::Sent);
    frames(2);
    EXPECT_GT(count(analyticsRecord(), "/button/twitter"), 0u);
}

TEST_F(IosShareTest, WithoutTheActivitySheetAnAlertSaysSo) {
    // The popup used on this platform is the Twitter one, yet it is the activity sheet's
    // availability that decides: without it no request goes out and the alert appears instead.
    shareSheet->setAvailable(SharePopup::Activity, false);
    Share::shareToSocial(rt().services(), "msg");
    EXPECT_TRUE(shareSheet->requests().empty());
    ASSERT_EQ(alerts->shown().size(), 1u);
    EXPECT_EQ(alerts->shown()[0].title, "");
    EXPECT_EQ(alerts->shown()[0].message, "シェアできるアプリが見つからなかったよ…");
    EXPECT_EQ(alerts->shown()[0].buttons, (std::vector<std::string>{"OK"}));
}
