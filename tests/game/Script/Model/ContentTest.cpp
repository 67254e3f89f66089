// The authored content: the format rules (a table of good and bad texts), every shipped row
// against them, the loader's refusals of broken files (naming file and line), and the program
// refusing to start without a content file.
#include "Script/Model/Content.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "../../../support/TempDir.hpp"
#include "ModelTestSupport.hpp"
#include "Script/Model/ContentFile.hpp"
#include "Script/Model/ContentRules.hpp"
#include "Script/Util/SystemUtility.hpp"

// POSIX leaves this declaration to the program. runProgram reads it to build the child's
// environment.
extern char** environ;

namespace fs = std::filesystem;

namespace {

// Binary mode and stream buffer iterators keep each byte, line ends included. A file that cannot
// be opened reads as an empty string.
std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// ---- The rules ---------------------------------------------------------------------------

TEST(ContentRules, TextsGoodAndBad) {
    using Check = std::function<std::optional<std::string>(std::string_view)>;
    // Each check takes a text and returns an error message, or nothing when the text is good.
    // Storing them under one function type lets a case point at its check; the cases keep pointers
    // to these locals, so the locals must outlive the table.
    const Check nickname = ContentRules::checkNickname;
    const Check landmark = ContentRules::checkLandmark;
    // The limits 9 to 19 and 4 to 20 are counted in characters and match those applied to the
    // shipped remarks and comments further down.
    const Check remark = [](std::string_view t) { return ContentRules::checkFullWidthLine(t, 9, 19); };
    const Check comment = [](std::string_view t) { return ContentRules::checkFullWidthLine(t, 4, 20); };
    const Check commentary = ContentRules::checkCommentaryText;
    struct Case {
        const char* what;
        const Check* check;
        std::string text;
        bool good;
    };
    // The full-width space U+3000. It fills a landmark up to six characters and may stand only at
    // the end.
    const std::string pad = "\u3000";
    // Good and bad cases sit on either side of each limit: nicknames of 2 and 5 kana pass, 1 and 6
    // fail. A landmark needs six characters in all and at least three before the padding, so 桜島
    // with four spaces has the right length and still fails. In commentary the digits after @ are
    // read as one number, which makes @12 an unknown placeholder and not @1 followed by a 2.
    const Case cases[] = {
        {"two kana", &nickname, "ケン", true},
        {"five kana", &nickname, "たけるくん", true},
        {"mixed scripts", &nickname, "ケンちゃん", true},
        {"one kana", &nickname, "ケ", false},
        {"six kana", &nickname, "たけるちゃん", false},
        {"kanji", &nickname, "佐藤", false},
        {"ascii", &nickname, "Ken", false},
        {"starts with ー", &nickname, "ーケン", false},
        {"ends with ー", &nickname, "ケンー", true},
        {"empty", &nickname, "", false},
        {"six characters", &landmark, "築地場外市場", true},
        {"three and padding", &landmark, "浅草寺" + pad + pad + pad, true},
        {"kana and small ke", &landmark, "父母ヶ浜" + pad + pad, true},
        {"two and padding", &landmark, "桜島" + pad + pad + pad + pad, false},
        {"unpadded", &landmark, "浅草寺", false},
        {"seven", &landmark, "築地場外市場前", false},
        {"padding first", &landmark, pad + "浅草寺" + pad + pad, false},
        {"padding inside", &landmark, "浅草" + pad + "寺" + pad + pad, false},
        {"ascii space", &landmark, "浅草寺   ", false},
        {"ascii letter", &landmark, "浅草寺A" + pad + pad, false},
        {"punctuation", &landmark, "浅草・寺" + pad + pad, false},
        {"nine", &remark, "まだまだこれからです", true},
        {"nineteen", &remark, "ペダルの漕ぎ方から練習しましょうね！！", true},
        {"eight", &remark, "まだまだこれから", false},
        {"twenty", &remark, "ペダルの漕ぎ方から練習しましょうね！！！", false},
        {"ascii inside", &remark, "まだまだこれから1です", false},
        {"line break", &remark, "まだまだ\nこれからです", false},
        {"four", &comment, "南極大陸", true},
        {"three", &comment, "南極だ", false},
        {"ends with a space", &comment, "南極大陸" + pad, false},
        {"placeholder", &commentary, "@1選手、跳びます！", true},
        {"two placeholders", &commentary, "@2だ、@2だ！", true},
        {"plain", &commentary, "いい走りですね", true},
        {"@3 unused", &commentary, "@3です", false},
        {"@12", &commentary, "@12です", false},
        {"lone @", &commentary, "メール@です", false},
        {"only a placeholder", &commentary, "@1", false},
        {"ascii", &commentary, "@1 GO!", false},
        {"bad utf-8", &commentary, "\xE3\x81", false},
    };
    for (const Case& c : cases) {
        const auto error = (*c.check)(c.text);
        // A case is accepted when no error comes back. The printed text is the error or
        // "(accepted)", which shows the direction of a wrong verdict.
        EXPECT_EQ(!error, c.good) << c.what << ": " << error.value_or("(accepted)");
    }
}

TEST(ContentRules, DecodeRefusesBrokenUtf8) {
    // decode counts characters, not bytes: "aあ" is four bytes but two characters.
    EXPECT_EQ(ContentRules::decode("aあ")->size(), 2u);
    // In order: two overlong forms, a surrogate, a value above U+10FFFF, a sequence cut short, a
    // lone continuation byte and a byte that UTF-8 does not use.
    for (const char* bad : {"\xC0\x80", "\xE0\x80\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE3\x81", "\x80", "\xFF"})
        EXPECT_FALSE(ContentRules::decode(bad)) << bad;
    // The list keeps the order of the text and reads @10 as ten, not as 1 followed by a 0.
    EXPECT_EQ(ContentRules::placeholders("@1と@2、@10"), (std::vector<int>{1, 2, 10}));
}

// ---- Every shipped row -------------------------------------------------------------------

class ShippedContent : public ::testing::Test {
protected:
    void SetUp() override { model_test::loadContent(); }
};

// Checks the loaded rows directly, independently of the loader's own refusals. Targets must rise
// inside a group of six, but the next group may begin below the end of the last one.
TEST_F(ShippedContent, Rivals) {
    const auto& rows = Content::rivals();
    ASSERT_EQ(rows.size(), 864u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        SCOPED_TRACE(n);
        EXPECT_FALSE(ContentRules::checkNickname(rows[i].name));
        EXPECT_GE(rows[i].skill, 1);
        EXPECT_LE(rows[i].skill, 14);
        EXPECT_EQ(rows[i].score % 40, 0);
        // A remainder of 0 marks the first slot of a group: rival 7 is compared with rival 1, not
        // with rival 6. The n > 6 test below keeps i - 6 from wrapping round for rival 1, as the
        // index is unsigned.
        if ((n - 1) % 6 != 0) {
            EXPECT_GT(rows[i].score, rows[i - 1].score);  // rising within a group
        } else if (n > 6) {
            EXPECT_GT(rows[i].score, rows[i - 6].score);  // each group starts higher
        }
        // Every relieved target the player can be shown is a whole number.
        for (int tries = 0; tries <= 101; ++tries) {
            // The relieved target depends on the number of tries as well as on the score, so the
            // row is checked for each count from 0 to 101.
            const double relieved = SystemUtility::reScore(tries, rows[i].score);
            ASSERT_EQ(relieved, std::floor(relieved)) << "tries " << tries;
        }
    }
    // The three laps climb: each lap's last target is above the previous lap's.
    EXPECT_GT(rows[575].score, rows[287].score);
    EXPECT_GT(rows[863].score, rows[575].score);
}

TEST_F(ShippedContent, Landmarks) {
    const auto& rows = Content::landmarks();
    ASSERT_EQ(rows.size(), 288u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_FALSE(ContentRules::checkLandmark(rows[i]));
        // Kana, these kanji and the full-width space take three bytes each in UTF-8, so six
        // characters make 18 bytes.
        EXPECT_EQ(rows[i].size(), 18u);
        EXPECT_EQ(SystemUtility::lineNum(SystemUtility::separeteTextWithBr(rows[i], 2), "\n"), 7);  // six lines
        std::string stripped = rows[i];
        // The erase length of 3 is the byte length of one U+3000. A name of three characters with
        // three spaces shrinks from 18 bytes to 9, the lower bound tested below; 18 means that
        // there was no padding.
        for (std::size_t p; (p = stripped.find("\u3000")) != std::string::npos;) stripped.erase(p, 3);
        EXPECT_GE(stripped.size(), 9u);
        EXPECT_LE(stripped.size(), 18u);
    }
}

// Texts are counted along with entries because a lost variant would leave the number of entries at
// 36.
TEST_F(ShippedContent, CommentaryHas36EntriesWith61Texts) {
    const auto& entries = Content::broadcast();
    EXPECT_EQ(entries.size(), 36u);
    std::size_t texts = 0;
    for (const auto& e : entries) {
        for (const auto& v : e.variants) EXPECT_FALSE(ContentRules::checkCommentaryText(v)) << e.name << ": " << v;
        texts += e.variants.size();
    }
    EXPECT_EQ(texts, 61u);
}

TEST_F(ShippedContent, CommentsAndRemarks) {
    // The sizes are checked first, since the loops would pass on an empty table.
    ASSERT_EQ(Content::nankyokuComments().size(), 57u);
    for (const auto& c : Content::nankyokuComments()) EXPECT_FALSE(ContentRules::checkFullWidthLine(c, 4, 20)) << c;
    ASSERT_EQ(Content::resultRemarks().size(), 30u);
    for (const auto& r : Content::resultRemarks()) EXPECT_FALSE(ContentRules::checkFullWidthLine(r, 9, 19)) << r;
}

// ---- Broken files ------------------------------------------------------------------------

// A copy of the shipped content in which the test breaks one file.
class BrokenContent : public ::testing::Test {
public:
    // The intact content is loaded first, so a later refusal has earlier tables to preserve. The
    // tests then edit a copy in the temporary folder and leave the shipped files alone.
    void SetUp() override {
        model_test::loadContent();
        fs::copy(model_test::contentDir(), dir.path() / "content");
    }
    fs::path file(std::string_view name) const { return dir.path() / "content" / std::string(name); }
    // Replaces line `line` (1-based) of the file by `text`.
    void replaceLine(std::string_view name, int line, const std::string& text) const {
        // The whole file is read before it is reopened below, because opening with trunc empties
        // it.
        const std::string all = readAll(file(name));
        std::vector<std::string> lines;
        std::size_t start = 0;
        // Only text that ends in a newline is collected, so an unfinished last line would be
        // dropped when the file is written back.
        for (std::size_t nl; (nl = all.find('\n', start)) != std::string::npos; start = nl + 1)
            lines.push_back(all.substr(start, nl - start));
        // A failed ASSERT in a helper returns from the helper only; the calling test goes on with
        // the file unchanged. The line must be at least 1, because line - 1 becomes an unsigned
        // index.
        ASSERT_LE(line, static_cast<int>(lines.size()));
        lines[static_cast<std::size_t>(line - 1)] = text;
        std::ofstream out(file(name), std::ios::binary | std::ios::trunc);
        for (const auto& l : lines) out << l << '\n';
    }
    void append(std::string_view name, const std::string& text) const {
        // The unnamed stream closes at the end of the statement, so the text is on disk before the
        // next load. The file must already end in a newline, or the new row would join the last
        // one.
        std::ofstream(file(name), std::ios::binary | std::ios::app) << text;
    }
    // Content::load returns an error text or nothing; here an empty string stands for an accepted
    // load.
    std::string load() const { return Content::load(dir.path() / "content").value_or(std::string()); }

    test_support::TempDir dir{"zandoru_content"};
};

TEST_F(BrokenContent, EachBrokenRowIsRefusedWithItsFileAndLine) {
    // Line numbers count the files' two comment lines (three in broadcast.tsv).
    struct Case {
        std::string_view file;
        int line;
        std::string text;
        const char* message;
    };
    const Case cases[] = {
        {Content::RIVALS_FILE, 3, "1\tケ\t10000\t7", "2 to 5 kana"},
        {Content::RIVALS_FILE, 3, "1\tケンジ\t10000", "separated by tabs"},
        {Content::RIVALS_FILE, 3, "2\tケンジ\t10000\t7", "rival 1 expected"},
        {Content::RIVALS_FILE, 3, "1\tケンジ\t10000\t15", "1 to 14"},
        {Content::RIVALS_FILE, 3, "1\tケンジ\t10000\t0", "1 to 14"},
        {Content::RIVALS_FILE, 3, "1\tケンジ\t10001\t7", "multiple of 40"},
        {Content::RIVALS_FILE, 3, "1\tケンジ\t-40\t7", "multiple of 40"},
        {Content::RIVALS_FILE, 3, "1\tケンジ\t1e4\t7", "multiple of 40"},
        {Content::RIVALS_FILE, 3, "1\tケンジ\t12000\t7", "fixed target 10000"},
        {Content::RIVALS_FILE, 3, "1\tケンジ\t10000\t8", "skill 7"},
        {Content::RIVALS_FILE, 39, "37\tケンジ\t1000\t7", "starts higher"},
        {Content::RIVALS_FILE, 40, "38\tケンジ\t1000\t7", "rise from slot to slot"},
        {Content::LANDMARKS_FILE, 3, "1\t浅草寺", "exactly 6 characters"},
        {Content::LANDMARKS_FILE, 290, "288\tABC\u3000\u3000\u3000", "only kana and kanji"},
        {Content::LANDMARKS_FILE, 4, "3\t雷門", "row 2 expected"},
        {Content::BROADCAST_FILE, 4, "greet_1\tHello", "full-width"},
        {Content::BROADCAST_FILE, 4, "greet_0\tこんにちは", "no entry name"},
        {Content::BROADCAST_FILE, 4, "hello_1\tこんにちは", "no entry name"},
        {Content::BROADCAST_FILE, 4, "greet_6\tこんにちは", "past the last entry"},
        {Content::BROADCAST_FILE, 4, "greet_1\t@1さん、こんにちは", "a placeholder where none belongs"},
        {Content::BROADCAST_FILE, 55, "rival_1\tライバルの登場です！", "in every variant"},
        {Content::BROADCAST_FILE, 7, "greet_4\tおっと、見事です！", "in exactly one variant"},
        {Content::BROADCAST_FILE, 5, "greet_3\t%s@3です", "placeholders"},
        {Content::NANKYOKU_FILE, 3, "0\t南極", "4 to 20"},
        {Content::NANKYOKU_FILE, 3, "1\t自宅の前からスタート", "row 0 expected"},
        {Content::RESULT_REMARKS_FILE, 3, "1\tまだまだ", "9 to 19"},
        {Content::RESULT_REMARKS_FILE, 3, "1 まだ準備運動の途中ですか？", "separated by one tab"},
        {Content::RESULT_REMARKS_FILE, 3, "1\tまだ準備運動の途中ですか？\t余分", "separated by one tab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ":" + std::to_string(c.line) + " " + c.text);
        // Each case starts from a fresh copy, so the damage of the case before cannot cause the
        // refusal.
        fs::remove_all(dir.path() / "content");
        fs::copy(model_test::contentDir(), dir.path() / "content");
        replaceLine(c.file, c.line, c.text);
        const std::string error = load();
        EXPECT_NE(error.find(file(c.file).string() + ":" + std::to_string(c.line) + ": "), std::string::npos) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST_F(BrokenContent, MissingFilesRowsAndEntriesAreRefused) {
    struct Case {
        // The functions receive the fixture as a BrokenContent reference. A test class derived
        // from it can use the helpers through such a reference only because they are public;
        // protected access would not compile.
        std::function<void(const BrokenContent&)> breakIt;
        std::string_view file;
        const char* message;
    };
    const Case cases[] = {
        {[](const BrokenContent& t) { fs::remove(t.file(Content::LANDMARKS_FILE)); }, Content::LANDMARKS_FILE, "missing"},
        {[](const BrokenContent& t) { fs::remove(t.file(Content::RESULT_REMARKS_FILE)); }, Content::RESULT_REMARKS_FILE,
         "missing"},
        {[](const BrokenContent& t) { t.replaceLine(Content::RIVALS_FILE, 866, "# cut"); }, Content::RIVALS_FILE,
         "has 863 rivals"},
        {[](const BrokenContent& t) { t.append(Content::RIVALS_FILE, "865\tケンジ\t99999960\t7\n"); },
         Content::RIVALS_FILE, "864 rivals"},
        {[](const BrokenContent& t) { t.append(Content::NANKYOKU_FILE, "57\t南極のその先へ\n"); },
         Content::NANKYOKU_FILE, "more rows"},
        {[](const BrokenContent& t) { t.replaceLine(Content::BROADCAST_FILE, 64, "# cut"); }, Content::BROADCAST_FILE,
         "has 3 variants, not 2"},
        {[](const BrokenContent& t) { t.replaceLine(Content::BROADCAST_FILE, 53, "# cut"); }, Content::BROADCAST_FILE,
         "jumpa_2 is missing"},
        {[](const BrokenContent& t) { t.append(Content::BROADCAST_FILE, "greet_1\tもう一度こんにちは！\n"); },
         Content::BROADCAST_FILE, "consecutive lines"},
        {[](const BrokenContent& t) { t.append(Content::NANKYOKU_FILE, "\xE3\x81\n"); }, Content::NANKYOKU_FILE,
         "not valid UTF-8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.message);
        fs::remove_all(dir.path() / "content");
        fs::copy(model_test::contentDir(), dir.path() / "content");
        c.breakIt(*this);
        const std::string error = load();
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test: the message must begin with the file's path. No line number is required, as a
        // missing file has none.
        EXPECT_EQ(error.rfind(file(c.file).string(), 0), 0u) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

// A load takes effect as a whole or not at all. With one file gone, both the table of that file
// and the rivals, whose file is intact, must still hold their old rows.
TEST_F(BrokenContent, ARefusedLoadKeepsTheTablesLoadedBefore) {
    fs::remove(file(Content::BROADCAST_FILE));
    EXPECT_FALSE(load().empty());
    EXPECT_TRUE(Content::isLoaded());
    EXPECT_EQ(Content::rivals().size(), 864u);
    EXPECT_EQ(Content::broadcast().size(), 36u);
}

TEST(ContentFile, CommentsBlankLinesAndCrLfAreAccepted) {
    const auto parsed = ContentFile::parse("t.tsv", "# head\r\n\r\n1\tあ\r\n#\n2\tい\t\n");
    // parse returns a variant; get_if gives null when it does not hold a table, and the ASSERT
    // stops before that is used.
    const auto* table = std::get_if<ContentFile::Table>(&parsed);
    ASSERT_TRUE(table);
    ASSERT_EQ(table->rows.size(), 2u);
    EXPECT_EQ(table->rows[0].line, 3);
    EXPECT_EQ(table->rows[0].fields, (std::vector<std::string>{"1", "あ"}));
    EXPECT_EQ(table->rows[1].line, 5);
    EXPECT_EQ(table->rows[1].fields, (std::vector<std::string>{"2", "い", ""}));
}

// ---- The program's start -----------------------------------------------------------------

// Runs the built program headless with ZANDORU_RESOURCE_DIR set; its exit code, stderr in `err`.
int runProgram(const fs::path& resources, const fs::path& dataDir, const fs::path& err) {
    // A loopback port where nothing listens: the start's configuration pass never leaves the machine.
    std::vector<std::string> args = {ZANDORU_BINARY, "--headless", "--frames", "3", "--data-dir",
                                     dataDir.string(), "--server", "http://127.0.0.1:9"};
    // An inherited ZANDORU_RESOURCE_DIR is left out of the copy. Otherwise the child would get the
    // name twice, and which value it reads would be uncertain.
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("ZANDORU_RESOURCE_DIR=", 0) != 0) env.emplace_back(*e);
    env.push_back("ZANDORU_RESOURCE_DIR=" + resources.string());
    // These arrays point into the strings of args and env, so neither vector may change until the
    // spawn. Both lists must end in a null pointer.
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptor 1 is discarded and descriptor 2 goes to the err file, which is emptied on each
    // run, so a second run's messages are not mixed with the first's.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns its error number directly. The -1 used here and below cannot be mistaken
    // for an exit code, which lies between 0 and 255.
    if (spawned != 0) return -1;
    int status = 0;
    // A child ended by a signal has no exit code, so it is reported as -1 too.
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

TEST(ContentAtStart, AMissingContentFileStopsTheStartNamingIt) {
    test_support::TempDir dir("zandoru_content_start");
    const fs::path resources = dir.path() / "assets";
    fs::copy(fs::path(ZANDORU_SOURCE_DIR) / "assets", resources, fs::copy_options::recursive);

    // The run with complete assets must succeed first; only then can the exit code 1 below be put
    // down to the removed file.
    EXPECT_EQ(runProgram(resources, dir.path() / "data", dir.path() / "err.txt"), 0) << readAll(dir.path() / "err.txt");

    const fs::path removed = resources / std::string(Content::DIRECTORY) / std::string(Content::LANDMARKS_FILE);
    fs::remove(removed);
    EXPECT_EQ(runProgram(resources, dir.path() / "data", dir.path() / "err.txt"), 1);
    const std::string err = readAll(dir.path() / "err.txt");
    EXPECT_NE(err.find(removed.string()), std::string::npos) << err;
    EXPECT_NE(err.find("missing"), std::string::npos) << err;
}

TEST(ContentAtStart, ABrokenRowStopsTheStartNamingFileAndLine) {
    test_support::TempDir dir("zandoru_content_start");
    const fs::path resources = dir.path() / "assets";
    fs::copy(fs::path(ZANDORU_SOURCE_DIR) / "assets", resources, fs::copy_options::recursive);
    const fs::path remarks = resources / std::string(Content::DIRECTORY) / std::string(Content::RESULT_REMARKS_FILE);
    std::ofstream(remarks, std::ios::binary | std::ios::app) << "31\t余分な一言はいりませんよ\n";
    EXPECT_EQ(runProgram(resources, dir.path() / "data", dir.path() / "err.txt"), 1);
    const std::string err = readAll(dir.path() / "err.txt");
    EXPECT_NE(err.find(remarks.string() + ":33: "), std::string::npos) << err;
}

}  // namespace
