// The splash scene: its picture by platform and device model, its fades and the change to the
// loading scene after three seconds.
#include "Script/Scene/LoadingSplash.hpp"

#include <gtest/gtest.h>

#include "Script/Scene/Loading.hpp"
#include "Title/TitleTestSupport.hpp"

namespace {

struct PictureCase {
    engine::Platform platform;
    const char* model;
    const char* picture;
};

TEST(LoadingSplash, ThePictureByPlatformAndDeviceModel) {
    using LoadingSplash::FULL_PICTURE;
    using LoadingSplash::SHORT_PICTURE;
    const PictureCase cases[] = {
        {engine::Platform::Android, "iPhone4,1", FULL_PICTURE},   // Android: always the full picture
        {engine::Platform::IOS, "iPhone4,1", SHORT_PICTURE},      // 7th character 4 < 5
        {engine::Platform::IOS, "iPhone5,2", FULL_PICTURE},       // 7th 5, 5th "n" no digit
        {engine::Platform::IOS, "iPhone10,3", SHORT_PICTURE},     // 7th 1 < 5
        {engine::Platform::IOS, "iPad2,1", SHORT_PICTURE},        // 7th 1
        {engine::Platform::IOS, "abcd2x9", SHORT_PICTURE},        // 7th 9, then 5th 2 < 3
        {engine::Platform::IOS, "abcd3x9", FULL_PICTURE},         // 7th 9, 5th 3
        {engine::Platform::IOS, "abcd1", SHORT_PICTURE},          // no 7th; 5th 1 < 3
        {engine::Platform::IOS, "arm64", FULL_PICTURE},           // no 7th; 5th 4
        {engine::Platform::Simulator, "x86_64", FULL_PICTURE},    // no 7th; 5th 6
        {engine::Platform::Simulator, "", FULL_PICTURE},
        {engine::Platform::IOS, "abc", FULL_PICTURE},
    };
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(c.model);
        EXPECT_STREQ(LoadingSplash::splashPicture(c.platform, c.model), c.picture);
    }
}

TEST(LoadingSplash, FadesInAndOutAndChangesToTheLoadingSceneAfterThreeSeconds) {
    title_test::TitleRun run;
    LoadingSplash::registerScene(run.rt(), run.core.session());
    Loading::registerScene(run.rt(), run.core.session());
    run.save().setIsGameServiceLoginTry(1);
    run.go(LoadingSplash::SCENE_NAME);
    EXPECT_EQ(run.save().getIsGameServiceLoginTry(), 0);
    const auto splash = title_test::named(engine::DisplayObject(run.rt().scenes().currentScene()->view()), "splash");
    ASSERT_EQ(splash.size(), 1u);
    EXPECT_EQ(splash[0].node()->imageName, "images/Default_Splash.png");
    run.ms(500);
    EXPECT_NEAR(splash[0].alpha(), 1, 1e-9);
    run.ms(2000);
    EXPECT_LT(splash[0].alpha(), 0.6) << "fading out from 2000 ms";
    run.ms(460);
    EXPECT_EQ(run.scene(), LoadingSplash::SCENE_NAME);
    run.ms(60);
    EXPECT_EQ(run.scene(), Loading::SCENE_NAME);
}

}  // namespace
