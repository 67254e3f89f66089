// The archive download's progress display.
#include <gtest/gtest.h>

#include "../../../support/NetRuntime.hpp"
#include "Script/Manager/DownloadProgress.hpp"

namespace {

// Takes one DownloadProgress through its life: built empty, shown with its three children, moved
// by rising fractions and removed, after which its group is no longer valid.
TEST(DownloadProgress, ShowsBarAndPercentAndGoesAway) {
    test_support::NetRuntime net;
    DownloadProgress p(net.rt());
    EXPECT_EQ(p.group().numChildren(), 0u);  // empty until the download's size is known
    p.update(0.5);                            // nothing to move yet
    EXPECT_FALSE(p.isShown());
    p.show();
    ASSERT_TRUE(p.isShown());
    EXPECT_EQ(p.group().numChildren(), 3u);   // background, bar, text
    EXPECT_EQ(p.bar().xScale(), 0);
    EXPECT_EQ(p.bar().anchorX(), 0);
    EXPECT_EQ(p.text().front.text(), "0%");
    EXPECT_GT(p.bar().y(), net.rt().screen().contentHeight / 2);  // below the centre
    struct Step {
        double fraction;
        const char* text;
    };
    // The percentage is rounded to the nearest whole number, halves upwards: 0.505 is 50.5 and
    // reads 51%, while 0.994 is 99.4 and reads 99%. A fraction above 1 is held at the end, so 1.7
    // still reads 100%.
    for (const Step& s : {Step{0.004, "0%"}, Step{0.005, "1%"}, Step{0.505, "51%"}, Step{0.994, "99%"},
                          Step{1.0, "100%"}, Step{1.7, "100%"}}) {
        p.update(s.fraction);
        EXPECT_EQ(p.text().front.text(), s.text) << s.fraction;
        EXPECT_EQ(p.text().shadow.text(), s.text);
    }
    EXPECT_EQ(p.bar().xScale(), 1);
    p.remove();
    EXPECT_FALSE(p.group().isValid());
}

}  // namespace
