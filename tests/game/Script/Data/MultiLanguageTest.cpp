// The text table.
#include "Script/Data/MultiLanguage.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// Spaces and line breaks belong to the texts: the one for label_lot_gem ends in a space, so
// trimming the table would fail here.
TEST(MultiLanguageTable, FixedTextsAreByteExact) {
    struct Case {
        const char* key;
        const char* text;
    };
    const Case cases[] = {
        {"player_name", "プレイヤー"},
        {"rival_name", "佐藤"},
        {"label_loading", "よみこみちゅう..."},
        {"label_lot_gem", "でか玉 "},
        {"label_repair", "すまねぇ…\nおめぇさんのトルヴィは修理中じゃ。\nまた来てくんろ。"},
        {"label_charity", "10,000点未満の君は\nかわいそうだから\nトルヴィをひとつ免除!"},
        {"label_share_1", "\xE3\x80\x80\n最高記録！\n "},
        {"label_share_2", "\xE3\x80\x80\nリプレイをみる\n "},
        {"label_login_bonus_2", "\nログインボーナスのでか玉だ!\nでか玉ガチャを回そう!"},
        {"button_replay", "もう一回！"},
        {"button_ok", "OK"},
    };
    // get() returns an optional, so a missing key compares unequal and is reported under its name
    // instead of ending the run.
    for (const Case& c : cases) EXPECT_EQ(MultiLanguage::get(c.key), c.text) << c.key;
}

// Lookup is exact and case-sensitive: "Player_name" finds nothing although "player_name" exists.
// An absent key gives an empty optional, not an empty string.
TEST(MultiLanguageTable, UnknownKeyGivesNothing) {
    EXPECT_EQ(MultiLanguage::get("label_unknown"), std::nullopt);
    EXPECT_EQ(MultiLanguage::get(""), std::nullopt);
    EXPECT_EQ(MultiLanguage::get("Player_name"), std::nullopt);
}

TEST(MultiLanguageTable, EveryKeyScreensAskForHasAText) {
    // The list is kept by hand, so a key that a screen newly asks for has to be added here to be
    // covered.
    std::vector<std::string> keys = {
        "rival_name_dovrik", "rival_name_selvan", "notification_repaired", "notification_bonustime",
        "item_propeller", "item_motor", "item_cave", "item_rockfall", "item_db", "item_db2",
        "tip_connect_bonus", "tip_grade_good", "tip_grade_nice", "tip_grade_great", "tip_grade_wonderful",
        "tip_grade_excellent", "toast_max_big_gem", "toast_achieved_distance", "title_lot", "toast_lot_limit",
        "toast_no_gem", "title_repair", "title_player_name", "hint_rename", "toast_rename_done",
        "toast_notification_on", "toast_notification_off", "sys_title_rate", "sys_message_rate",
        "sys_button_rate_yes", "sys_button_rate_no", "sys_button_rate_later", "sys_message_no_twitter_ios",
        "sys_button_no_twitter"};
    // Each number needs both a name and an explanation, which adds thirty keys.
    for (int i = 1; i <= 15; ++i) {
        keys.push_back("lot_name_" + std::to_string(i));
        keys.push_back("lot_explain_" + std::to_string(i));
    }
    for (int i = 1; i <= 7; ++i) keys.push_back("label_golddonabe_item_" + std::to_string(i));
    for (int i = 11; i <= 15; ++i) {
        keys.push_back("trovanel_character" + std::to_string(i));
        keys.push_back("trovanel_character" + std::to_string(i) + "_description");
    }
    for (const std::string& key : keys) {
        std::optional<std::string> text = MultiLanguage::get(key);
        // Has to stop the test, because the next line dereferences the optional.
        ASSERT_TRUE(text) << key;
        EXPECT_FALSE(text->empty()) << key;
    }

    // Twenty distinct reminders.
    std::set<std::string> reminders;
    // The set drops repeats: if two of the twenty messages had the same text, its size would be
    // 19.
    for (int i = 1; i <= 20; ++i) {
        std::optional<std::string> text = MultiLanguage::get("notification_message_" + std::to_string(i));
        ASSERT_TRUE(text) << i;
        reminders.insert(*text);
    }
    EXPECT_EQ(reminders.size(), 20u);
    // Pins the upper end of the numbering, so adding a reminder means changing this line, the loop
    // bound and the expected size together.
    EXPECT_EQ(MultiLanguage::get("notification_message_21"), std::nullopt);
}

}  // namespace
