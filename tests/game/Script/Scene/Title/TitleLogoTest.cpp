// The title logo's choice: the downloaded picture only when its name is a bare file name and the
// file passes the guarded check at exactly 500 × 400; the built-in logo in every other case.
#include "Script/Scene/Title/TitleLogo.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "../../../CoreTestSupport.hpp"
#include "../../../../support/OddFiles.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Manager/DataUpdater.hpp"

namespace {

// A PNG header that claims the given size (what the guarded check reads).
std::string pngClaiming(std::uint32_t w, std::uint32_t h) {
    std::string b = "\x89PNG\r\n\x1a\n";
    // The explicit length of 4 keeps the leading zero bytes, which would otherwise end the C
    // string at once. The value is 13, the size of the header data: 4 bytes of width, 4 of height
    // and the 5 appended last.
    b += std::string("\0\0\0\x0d", 4) + "IHDR";
    // PNG stores numbers with the high byte first, so the shift runs from 24 down to 0: 500
    // becomes 00 00 01 F4.
    for (std::uint32_t v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8) b += static_cast<char>((v >> shift) & 0xFF);
    b += std::string("\x08\x06\0\0\0", 5);
    return b;
}

struct LogoCase {
    const char* what;
    // nullopt leaves the save as init() made it, which is a different case from a stored name of
    // "0".
    std::optional<std::string> name;  // main/logo_name
    std::string file;                 // the file written under that name ("" none)
    bool downloaded;
};

TEST(TitleLogo, TheDownloadedLogoOnlyAsABareNameOfAReadable500By400Picture) {
    const LogoCase cases[] = {
        {"no name", std::nullopt, "", false},
        {"the name 0", std::string("0"), "", false},
        {"a 500 x 400 picture", std::string("logo_winter.png"), pngClaiming(500, 400), true},
        {"missing", std::string("logo_winter.png"), "", false},
        {"not a picture", std::string("logo_winter.png"), "GIF89a is not here", false},
        {"another size", std::string("logo_winter.png"), pngClaiming(400, 500), false},
        {"a path", std::string("../logo_winter.png"), pngClaiming(500, 400), false},
        {"a folder name", std::string("sub/logo.png"), pngClaiming(500, 400), false},
    };
    for (const LogoCase& c : cases) {
        SCOPED_TRACE(c.what);
        core_test::CoreRuntime core;
        SaveData& save = core.session().saveData();
        save.init();
        if (c.name) save.setLogoFileName(*c.name);
        // A row that gives a file must also give a name, because the name is dereferenced here.
        // The parent folder is created first so that the file under "sub/" can be written.
        if (!c.file.empty()) {
            const auto path = core.dir() / *c.name;
            std::filesystem::create_directories(path.parent_path());
            core_test::writeFile(path, c.file);
            // For "../logo_winter.png" a valid picture also lies under the bare name. A choice
            // that merely cut off the folder would find it and fail the case, so the name has to
            // be refused as a whole.
            if (c.name->find('/') != std::string::npos) core_test::writeFile(core.dir() / "logo_winter.png", c.file);
        }
        const TitleLogo::Choice choice = TitleLogo::choose(core.session());
        EXPECT_EQ(choice.downloaded, c.downloaded);
        EXPECT_EQ(choice.name, c.downloaded ? *c.name : std::string(TitleLogo::BUILT_IN));

        const engine::DisplayObject group = engine::display::newGroup();
        const engine::DisplayObject logo = TitleLogo::draw(core.session(), group);
        // The drawn object is checked by its placement: a downloaded logo stands at scale 1, the
        // built-in one at its own height and scale.
        EXPECT_DOUBLE_EQ(logo.y(), c.downloaded ? TitleLogo::DOWNLOADED_Y : TitleLogo::BUILT_IN_Y);
        EXPECT_DOUBLE_EQ(logo.xScale(), c.downloaded ? 1 : TitleLogo::BUILT_IN_SCALE);
    }
}

TEST(TitleLogo, AnOddFileUnderTheLogosNameIsNeverOpenedAndTheBuiltInLogoShows) {
    for (const auto kind : test_support::allOddFiles()) {
        SCOPED_TRACE(test_support::oddFileName(kind));
        // A new runtime for each kind keeps the odd files apart, so one kind can't hide how
        // another is handled.
        core_test::CoreRuntime core;
        core.session().saveData().init();
        core.session().saveData().setLogoFileName("logo_odd.png");
        ASSERT_TRUE(test_support::plantOddFile(core.dir() / "logo_odd.png", kind));
        EXPECT_FALSE(TitleLogo::choose(core.session()).downloaded);
    }
}

}  // namespace
