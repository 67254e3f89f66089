// Natural sizes (image files, the size table, font metrics) and the display-tree dump.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/backend/sdl/Fonts.hpp"
#include "engine/backend/sdl/ImageFiles.hpp"
#include "engine/backend/sdl/MediaLibraries.hpp"
#include "engine/backend/sdl/Metrics.hpp"
#include "engine/display/Dump.hpp"
#include "engine/core/Log.hpp"
#include "engine/app/Runtime.hpp"

#include "../../../support/TempDir.hpp"

using namespace engine;
using engine::display::BaseDir;
using engine::display::Node;

namespace {

// The test's own temporary directory.
class TempDir : public test_support::TempDir {
public:
    // Both subdirectories are made up front because neither the SDL_image savers nor std::ofstream
    // create a missing parent directory.
    TempDir() : test_support::TempDir("zandoru_metrics", {"images", "documents"}) {}
};

enum class Format { Png, Jpeg };

// Encodes a solid w × h picture to disk. It returns void because gtest's ASSERT macros need that;
// a failed one leaves this helper but not the calling test, which carries on with the failure
// recorded.
void writeImage(const std::filesystem::path& file, int w, int h, Format format) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(s, nullptr);
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 200, 100, 50));
    const int rc = format == Format::Png ? IMG_SavePNG(s, file.c_str()) : IMG_SaveJPG(s, file.c_str(), 90);
    ASSERT_EQ(rc, 0) << IMG_GetError();
    SDL_FreeSurface(s);
}

// The documents directory lies inside the resource directory here, so a lookup from the wrong base
// shows up as a miss and not as a different file.
RuntimeConfig configFor(const TempDir& dir) {
    RuntimeConfig c;
    c.resourceDir = dir.path();
    c.documentsDir = dir.path() / "documents";
    return c;
}

// Fixture for the tests that need real fonts or image decoding. The font cache is shared by the
// layout calls within one test, and gtest builds a fresh fixture for each test.
class RenderMetrics : public ::testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body, so a machine without the font gets this
    // one hint instead of a series of odd width mismatches.
    void SetUp() override {
        ASSERT_FALSE(backend::fontFileFor("HuiFontP").empty())
            << "install fonts-motoya-l-maruberi or fonts-ipafont-gothic (scripts/common.sh does)";
    }
    // Declaration order matters: members are built top to bottom and destroyed in reverse, so the
    // libraries are up before the font cache exists and outlive it.
    backend::MediaLibraries m_libs;
    TempDir m_dir;
    backend::FontCache m_fonts;

    // Lays text out in the one font the tests share. With wrap left at 0 the text breaks at
    // newlines alone, so the result gives the unwrapped width that the wrapping tests derive their
    // limits from.
    backend::TextLayout layout(const std::string& text, double size = 20, double wrap = 0) {
        return backend::layoutText(m_fonts, "HuiFontP", text, size, wrap);
    }
    // Returns just the text of the wrapped lines. The size is fixed at 20, the same as layout's
    // default, so a width taken from layout(text) can be passed here as the limit.
    std::vector<std::string> lines(const std::string& text, double wrap) {
        std::vector<std::string> out;
        for (const auto& l : layout(text, 20, wrap).lines) out.push_back(l.text);
        return out;
    }
};

}  // namespace

// Each source is given a size of its own, so the number a node ends up with tells where it came
// from: real.png is 37 × 23 on disk but 1 × 1 in the table.
TEST_F(RenderMetrics, ImageSizesComeFromTheFileThenTheTableThenTheDefault) {
    writeImage(m_dir.path() / "images/real.png", 37, 23, Format::Png);
    writeImage(m_dir.path() / "images/photo.jpg", 41, 19, Format::Jpeg);
    writeImage(m_dir.path() / "documents/id_77.png", 60, 61, Format::Png);
    // The file exists but has no image header, which separates "present but unreadable" from
    // "absent"; both have to fall through to the table.
    std::ofstream(m_dir.path() / "images/broken.png") << "not a picture at all";
    std::ofstream(m_dir.path() / "sizes.json") << R"({
        "images/real.png": [1, 1],
        "images/broken.png": [50, 30],
        "images/declared.png": [120, 40],
        "../outside.png": [5, 5],
        "images/bad_entry.png": [10]
    })";

    // The log lines and the sink are declared before the Runtime, so they are destroyed after it.
    // The Runtime still logs while it ends, and the lambda writes into this vector.
    std::vector<std::string> logLines;
    log::SinkScope sink([&](std::string_view l) { logLines.emplace_back(l); });
    Runtime rt(configFor(m_dir));
    backend::installMetrics(rt);

    struct Case {
        const char* name;
        BaseDir dir;
        int w, h;
    };
    // 64 × 64 is the default box, so a row expecting it shows that neither a file nor a table
    // entry supplied a size.
    const Case cases[] = {
        {"images/real.png", BaseDir::Resource, 37, 23},        // the file wins over the table
        {"images/photo.jpg", BaseDir::Resource, 41, 19},       // JPEG header
        {"id_77.png", BaseDir::Documents, 60, 61},             // the documents directory
        {"id_77.png", BaseDir::Resource, 64, 64},              // ...is not the resource directory
        {"images/broken.png", BaseDir::Resource, 50, 30},      // unreadable: the table
        {"images/declared.png", BaseDir::Resource, 120, 40},   // missing: the table
        {"images/bad_entry.png", BaseDir::Resource, 64, 64},   // a malformed entry is skipped
        {"images/unknown.png", BaseDir::Resource, 64, 64},     // missing and undeclared
        {"../outside.png", BaseDir::Resource, 5, 5},           // refused as a path, still sized
        {"../documents/id_77.png", BaseDir::Resource, 64, 64}, // never read through ".."
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NodeId id = rt.display().newImage({}, c.name, c.dir);
        EXPECT_EQ(rt.display().get(id)->width, c.w);
        EXPECT_EQ(rt.display().get(id)->height, c.h);
    }
    // One line per missing, undeclared name, however often it is asked for.
    rt.display().newImage({}, "images/unknown.png");
    // Together with its row in the table above, this is the third request for the same missing
    // name.
    rt.display().newImage({}, "images/unknown.png");
    // Counts the log lines that contain s, not the occurrences within a line.
    const auto mentions = [&](const std::string& s) {
        return std::count_if(logLines.begin(), logLines.end(),
                             [&](const std::string& l) { return l.find(s) != std::string::npos; });
    };
    EXPECT_EQ(mentions("images/unknown.png"), 0);    // told once, at the end of the run (below)
    EXPECT_EQ(mentions("images/bad_entry.png"), 1);  // the skipped entry
    EXPECT_EQ(mentions("images/declared.png"), 0);

    // hasImage: a file that is there, or a name the table declares.
    EXPECT_TRUE(display::hasImage(rt, "images/real.png"));
    // No such file was written; the table entry alone is enough for a yes.
    EXPECT_TRUE(display::hasImage(rt, "images/declared.png"));
    EXPECT_TRUE(display::hasImage(rt, "id_77.png", BaseDir::Documents));
    EXPECT_FALSE(display::hasImage(rt, "images/unknown.png"));
    // Without a directory argument the lookup goes to the resource directory, where id_77.png does
    // not lie.
    EXPECT_FALSE(display::hasImage(rt, "id_77.png"));
    // Joined to the documents directory, this path would lead back to a file that exists, so the
    // no comes from refusing ".." and not from a missing file.
    EXPECT_FALSE(display::hasImage(rt, "../documents/id_77.png", BaseDir::Documents));
}

// Pictures without art make no line each: one line names them all when the run ends.
TEST_F(RenderMetrics, MissingPicturesAreToldInOneLineWhenTheRunEnds) {
    std::vector<std::string> logLines;
    log::SinkScope sink([&](std::string_view l) { logLines.emplace_back(l); });
    {
        // The inner block ends the run: leaving it destroys the Runtime, which writes the summary
        // while the sink outside is still collecting.
        Runtime rt(configFor(m_dir));
        backend::installMetrics(rt);
        // Nine requests for three distinct names, given out of alphabetical order, so the summary
        // has to drop repeats and sort.
        for (int race = 0; race < 3; ++race)
            for (const char* name : {"images/rival/rival2.png", "images/rival/rival1.png", "images/jumpbutton.png"})
                rt.display().newImage({}, name);
        EXPECT_EQ(std::count_if(logLines.begin(), logLines.end(),
                                [](const std::string& l) { return l.find("rival") != std::string::npos; }),
                  0);
    }
    std::vector<std::string> told;
    for (const std::string& l : logLines)
        if (l.find("rival") != std::string::npos) told.push_back(l);
    ASSERT_EQ(told.size(), 1u);
    // The count is of distinct names, 3 and not 9, and jumpbutton.png comes first although it was
    // asked for last.
    EXPECT_EQ(told[0], "3 pictures have no art and no entry in sizes.json (drawn as 64 x 64 placeholders): "
                           "images/jumpbutton.png, images/rival/rival1.png, images/rival/rival2.png");
}

// Image files are looked up once per name, found or not; after the game says the files changed
// (the data updater unpacked new ones) a replaced, a new and a removed file are measured anew.
TEST_F(RenderMetrics, AReplacedFileIsMeasuredAgainOnceTheFilesHaveChanged) {
    // Sets up one file to be replaced and one to be removed; new.png is left out for now so that
    // it can appear later.
    writeImage(m_dir.path() / "documents/id_5.png", 10, 10, Format::Png);
    writeImage(m_dir.path() / "images/gone.png", 12, 12, Format::Png);
    Runtime rt(configFor(m_dir));
    backend::installMetrics(rt);
    NodeId id = rt.display().newImage({}, "id_5.png", BaseDir::Documents);
    EXPECT_EQ(rt.display().get(id)->width, 10);
    // Asking before the file exists is what matters here: the miss itself is remembered, which is
    // why the same question still gets a no after new.png has been written.
    EXPECT_FALSE(display::hasImage(rt, "images/new.png"));
    EXPECT_TRUE(display::hasImage(rt, "images/gone.png"));

    writeImage(m_dir.path() / "documents/id_5.png", 30, 20, Format::Png);
    writeImage(m_dir.path() / "images/new.png", 8, 8, Format::Png);
    std::filesystem::remove(m_dir.path() / "images/gone.png");
    // Refreshing the node measures it again, but from the remembered answer, so the width stays 10
    // although the file is now 30 × 20.
    rt.display().refreshNaturalSize(id);
    EXPECT_EQ(rt.display().get(id)->width, 10) << "remembered until the files are said to have changed";
    EXPECT_FALSE(display::hasImage(rt, "images/new.png"));
    EXPECT_TRUE(display::hasImage(rt, "images/gone.png"));

    // Drops the remembered answers, hits and misses alike. The node is then refreshed explicitly
    // before its new size is read.
    display::imageFilesChanged(rt);
    rt.display().refreshNaturalSize(id);
    EXPECT_EQ(rt.display().get(id)->width, 30);
    EXPECT_EQ(rt.display().get(id)->height, 20);
    EXPECT_TRUE(display::hasImage(rt, "images/new.png"));
    EXPECT_FALSE(display::hasImage(rt, "images/gone.png"));
}

// Here the nodes come before the metrics, the reverse of the other tests, so installMetrics has to
// go through the existing tree and correct the sizes.
TEST_F(RenderMetrics, InstallingMeasuresWhatAlreadyExists) {
    writeImage(m_dir.path() / "images/real.png", 37, 23, Format::Png);
    Runtime rt(configFor(m_dir));
    NodeId img = rt.display().newImage({}, "images/real.png");
    NodeId txt = rt.display().newText({}, "あいう", 0, 0, "HuiFontP", 20);
    EXPECT_EQ(rt.display().get(img)->width, 64);  // the tree's default before installing
    backend::installMetrics(rt);
    EXPECT_EQ(rt.display().get(img)->width, 37);
    // The node uses the same font, size and lack of wrapping as the layout helper, so the two
    // widths must agree exactly.
    EXPECT_DOUBLE_EQ(rt.display().get(txt)->width, layout("あいう").width);
}

TEST(RenderSizeTable, RejectsMalformedInput) {
    log::SinkScope quiet([](std::string_view) {});
    // Valid JSON, but an array where an object is expected; the next input is an object that is
    // never closed. Both give an empty table rather than an exception.
    EXPECT_EQ(backend::SizeTable::parse("[1, 2]", "t").size(), 0u);
    EXPECT_EQ(backend::SizeTable::parse("{\"a\": [1, 2]", "t").size(), 0u);
    // Bad entries are skipped one by one without losing their good neighbour. An entry needs
    // exactly two positive integers: negative, fractional, string, three-element and zero values
    // are all dropped, leaving "ok".
    const auto t = backend::SizeTable::parse(
        R"({"ok": [3, 4], "neg": [-1, 4], "float": [1.5, 2], "str": ["1", "2"], "three": [1, 2, 3], "zero": [0, 1]})",
        "t");
    EXPECT_EQ(t.size(), 1u);
    EXPECT_EQ(t.find("ok"), std::make_pair(3, 4));
    EXPECT_FALSE(t.find("neg"));
}

TEST(RenderSizeTable, TheShippedTableParses) {
    std::vector<std::string> logLines;
    log::SinkScope sink([&](std::string_view l) { logLines.emplace_back(l); });
    const auto t = backend::SizeTable::load(std::filesystem::path(ZANDORU_SOURCE_DIR) / "assets/sizes.json");
    EXPECT_GT(t.size(), 0u);
    // The streamed front() is evaluated only when the expectation fails, and then the vector is
    // not empty.
    EXPECT_TRUE(logLines.empty()) << logLines.front();
    EXPECT_EQ(t.find("images/sumanee.png"), std::make_pair(400, 200));  // two 200 × 200 frames
}

TEST(RenderSizeTable, ImageNamesStayInsideTheirDirectory) {
    const std::filesystem::path res = "/res", docs = "/docs";
    EXPECT_EQ(backend::resolveImagePath(res, docs, "images/a.png", BaseDir::Resource), res / "images/a.png");
    EXPECT_EQ(backend::resolveImagePath(res, docs, "id_1.png", BaseDir::Documents), docs / "id_1.png");
    // Besides absolute paths and names that climb out, this covers the empty name and "a/..",
    // which would both denote the directory itself and not a picture in it.
    for (const char* bad : {"", "/etc/passwd", "../x.png", "images/../../x.png", "a/.."})
        EXPECT_FALSE(backend::resolveImagePath(res, docs, bad, BaseDir::Documents)) << bad;
}

// Compares layouts with one another instead of with pixel counts, because the real numbers depend
// on the font that is installed.
TEST_F(RenderMetrics, TextGrowsWithItsTextAndLines) {
    EXPECT_LT(layout("a").width, layout("ab").width);
    EXPECT_LT(layout("ab").width, layout("abc").width);
    EXPECT_LT(layout("あ").width, layout("あい").width);
    EXPECT_LT(layout("あい", 20).width, layout("あい", 40).width);
    EXPECT_GT(layout("a").height, 0);
    EXPECT_DOUBLE_EQ(layout("a\nb").height, 2 * layout("a").height);
    // A blank line between two newlines takes a full line of height, so this is three lines and
    // not two.
    EXPECT_DOUBLE_EQ(layout("a\n\nb").height, 3 * layout("a").height);
    EXPECT_DOUBLE_EQ(layout("abc\na").width, layout("abc").width);  // the widest line
    EXPECT_DOUBLE_EQ(layout("").height, layout("a").height);       // one empty line
    EXPECT_EQ(layout("").width, 0);
}

TEST_F(RenderMetrics, TextWrapsAtItsWrapWidth) {
    // Japanese wraps by character, words at their spaces; the box is the wrap width wide.
    const double fiveKana = layout("あいうえお").width;
    // The limit is measured, not fixed: the width of five kana plus 1 leaves room for a fifth but
    // not a sixth, so eleven characters split 5 + 5 + 1.
    EXPECT_EQ(lines("あいうえおかきくけこさ", fiveKana + 1),
              (std::vector<std::string>{"あいうえお", "かきくけこ", "さ"}));
    const double twoWords = layout("hello world").width;
    // The space at the break belongs to neither line: "again" starts clean and "hello world" has
    // no trailing blank.
    EXPECT_EQ(lines("hello world again", twoWords + 1), (std::vector<std::string>{"hello world", "again"}));
    // The limit falls inside "world". As the word would fit on a line of its own, it moves down
    // whole and is not cut after "wor".
    EXPECT_EQ(lines("hello world", layout("hello wor").width + 1), (std::vector<std::string>{"hello", "world"}));
    // A word longer than the line breaks inside it; a line never ends up empty.
    EXPECT_EQ(lines("abcdef", layout("abc").width + 1), (std::vector<std::string>{"abc", "def"}));
    // A limit narrower than any character still places one per line, so wrapping always moves
    // forward.
    EXPECT_EQ(lines("あいう", 1), (std::vector<std::string>{"あ", "い", "う"}));
    EXPECT_EQ(lines("あい\nう", 1000), (std::vector<std::string>{"あい", "う"}));

    // Kinsoku: a line never starts with 。、」ー or a small kana; the character before moves down
    // with it instead ...
    EXPECT_EQ(lines("あいうえお。かき", fiveKana + 1), (std::vector<std::string>{"あいうえ", "お。かき"}));
    EXPECT_EQ(lines("あいうえおーか", fiveKana + 1), (std::vector<std::string>{"あいうえ", "おーか"}));
    EXPECT_EQ(lines("あいうえおっと", fiveKana + 1), (std::vector<std::string>{"あいうえ", "おっと"}));
    // The small っ is the fifth character here, so it ends the first line, which is allowed; the
    // rule is only about starting a line with it.
    EXPECT_EQ(lines("あいうえっとか", fiveKana + 1), (std::vector<std::string>{"あいうえっ", "とか"}));
    // ... and never ends with an opening bracket.
    EXPECT_EQ(lines("あいうえ「お」", fiveKana + 1), (std::vector<std::string>{"あいうえ", "「お」"}));

    const auto wrapped = layout("あいうえおかきくけこさ", 20, fiveKana + 1);
    // The box takes the full wrap width, not the width of its widest line, which is five kana and
    // so 1 less.
    EXPECT_DOUBLE_EQ(wrapped.width, fiveKana + 1);
    EXPECT_DOUBLE_EQ(wrapped.height, 3 * wrapped.lineSkip);
    for (const auto& l : wrapped.lines) EXPECT_LE(l.width, fiveKana + 1);

    // The measurer gives text nodes exactly this box.
    Runtime rt(configFor(m_dir));
    backend::installMetrics(rt);
    NodeId id = rt.display().newText({}, "あいうえおかきくけこさ", 0, 0, "HuiFontP", 20, fiveKana + 1);
    EXPECT_DOUBLE_EQ(rt.display().get(id)->width, wrapped.width);
    EXPECT_DOUBLE_EQ(rt.display().get(id)->height, wrapped.height);
    // Changing the text measures the node again: one kana needs one line, so the height falls from
    // three line skips to one.
    rt.display().setText(id, "あ");
    EXPECT_DOUBLE_EQ(rt.display().get(id)->height, wrapped.lineSkip);
}

// Positions are centres: the 40 × 20 rect at 0, 0 in a panel at 100, 50 spans 80 to 120 and 40 to
// 60. No metrics are installed, so the tree's own default sizes apply.
TEST(RenderDump, ShowsTheVisibleTreeWithRoundedBounds) {
    display::DisplayTree t;
    NodeId panel = t.newGroup({});
    t.get(panel)->x = 100;
    t.get(panel)->y = 50;
    t.get(panel)->name = "panel";
    NodeId rect = t.newRect(panel, 0, 0, 40, 20);
    t.get(rect)->alpha = 0.5;
    t.newImage(panel, "images/x.png");  // the tree's default size: 64 × 64
    NodeId turned = t.newRect(panel, 0, 0, 10, 10);
    // Turned by 45 degrees, the 10 × 10 square reaches half its diagonal, 7.07, from its centre at
    // 100, 50, which gives 92.93 to 107.07 across.
    t.get(turned)->rotation = 45;
    // The wrap width of 30 becomes the box width, 85 to 115 around x = 100, and the vertical
    // centre is 50 + 100 = 150.
    t.newText(panel, "hi", 0, 100, "HuiFontP", 20, 30);
    NodeId hidden = t.newGroup({});
    t.get(hidden)->isVisible = false;
    // This rect never appears among the dumped children, yet its corner at -5, -5 sets the root's
    // minimum.
    t.newRect(hidden, 0, 0, 10, 10);
    // The text's height is read back from the tree, as the panel's last child, so the expectation
    // does not fix a default line height.
    const double textH = t.get(t.get(panel)->children.back())->height;

    // Computed bounds are rounded to two decimals as in the dump, for instance 7.0711 to 7.07.
    // Unnamed nodes have no "name" key.
    const nlohmann::json expected = {
        {"kind", "group"},
        {"name", "root"},
        {"alpha", 1.0},
        {"visible", true},
        // The root's bounds include the hidden group's box (content bounds count hidden children).
        {"bounds", {{"xMin", -5.0}, {"yMin", -5.0}, {"xMax", 132.0}, {"yMax", std::round((150 + textH / 2) * 100) / 100}}},
        {"children",
         {{{"kind", "group"},
           {"name", "panel"},
           {"alpha", 1.0},
           {"visible", true},
           {"bounds", {{"xMin", 68.0}, {"yMin", 18.0}, {"xMax", 132.0}, {"yMax", std::round((150 + textH / 2) * 100) / 100}}},
           {"children",
            {{{"kind", "rect"},
              {"alpha", 0.5},
              {"visible", true},
              {"bounds", {{"xMin", 80.0}, {"yMin", 40.0}, {"xMax", 120.0}, {"yMax", 60.0}}}},
             {{"kind", "image"},
              {"image", "images/x.png"},
              {"alpha", 1.0},
              {"visible", true},
              {"bounds", {{"xMin", 68.0}, {"yMin", 18.0}, {"xMax", 132.0}, {"yMax", 82.0}}}},
             {{"kind", "rect"},
              {"alpha", 1.0},
              {"visible", true},
              {"bounds", {{"xMin", 92.93}, {"yMin", 42.93}, {"xMax", 107.07}, {"yMax", 57.07}}}},
             {{"kind", "text"},
              {"text", "hi"},
              {"alpha", 1.0},
              {"visible", true},
              {"bounds",
               {{"xMin", 85.0},
                {"yMin", std::round((150 - textH / 2) * 100) / 100},
                {"xMax", 115.0},
                {"yMax", std::round((150 + textH / 2) * 100) / 100}}}}}}}}}};
    const nlohmann::json dump = display::dumpTree(t);
    EXPECT_EQ(dump, expected) << dump.dump(2);
    // Dumping the unchanged tree twice must give the same text, so dumps can be compared as
    // strings.
    EXPECT_EQ(dump.dump(), display::dumpTree(t).dump());
}
