/*
 * Puts together the texts that describe an own rider. Names and descriptions are fixed strings for
 * the riders up to 9 and come from the text table for 11 to 15; ability lines are fixed or get a
 * number formatted by plainNumber.
 */
#include "Script/Scene/Dialog/RiderSelect/RiderProfiles.hpp"

#include <cstdio>

#include "Script/Data/MultiLanguage.hpp"
#include "Script/Model/CharacterLevel.hpp"

namespace RiderProfiles {

// `%g` drops trailing zeros, so 15.0 prints as "15". A value that needs more than 14 digits before
// the point switches to exponent form.
std::string plainNumber(double value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.14g", value);
    return buf;
}

namespace {

// A key without a text gives an empty string, so the rider is still listed with a blank line.
std::string text(const std::string& key) { return MultiLanguage::get(key).value_or(""); }

// Riders 11 to 15: name and description from the text table.
Profile collaboration(int n, std::string ability) {
    // For rider 11 the keys are "trovanel_character11" and "trovanel_character11_description".
    const std::string key = "trovanel_character" + std::to_string(n);
    return {text(key), text(key + "_description"), std::move(ability)};
}

// Level 3 gives "15".
std::string fivePerLevel(int level) { return plainNumber(5.0 * level); }

}  // namespace

// `level` affects riders 11, 13, 14 and 15 alone; the numbers of riders 5 to 9 are asked of
// CharacterLevel by rider number, without it.
std::optional<Profile> of(int n, int level) {
    switch (n) {
        case 1: return Profile{"いつものトルヴィ", "なんのヒネリもない普通のトルヴィ", NO_ABILITY};
        case 2: return Profile{"金のトルヴィ", "ピカピカの金のトルヴィ", "金のでか玉が出る確率少しアップ"};
        case 3: return Profile{"佐藤の母ちゃん", "赤いライバル(佐藤)の母ちゃん", "佐藤の出現が確率減少"};
        case 4: return Profile{"呪土鍋トルヴィ", "土鍋に取りつかれた狂気の職人", "大きな土鍋の出現率アップ"};
        case 5:
            return Profile{"ドレンハル", "どこまでも大きくなりたい力自慢",
                           "巨大化:" + plainNumber(CharacterLevel::getCharacterBigTime(5) / 1000.0) + "秒"};
        case 6:
            return Profile{"オスカレル", "土鍋の音を聞き分ける陶芸家",
                           "土鍋ボーナスが" + plainNumber(CharacterLevel::getCharacterDonabeBonus(6)) + "%増加"};
        case 7:
            return Profile{"ペルキン", "スコアにうるさい几帳面な郵便屋",
                           "スコアボーナスが" + plainNumber(CharacterLevel::getCharacterScoreBonus(7)) + "%増加"};
        case 8:
            return Profile{"フンブレル", "でか玉が大好きなふしぎな生きもの",
                           "でか玉ボーナスが" + plainNumber(CharacterLevel::getCharacterScoreBonus(8)) + "%増加"};
        case 9:
            return Profile{"ゾルベク", "走るたびに姿を変える謎の騎士",
                           "大きくなる時間:" + plainNumber(CharacterLevel::getCharacterBigTime(9) / 1000.0) + "秒"};
        case 11: return collaboration(n, "オシャレの力でスコア：" + fivePerLevel(level) + "%増加");
        case 12: return collaboration(n, "佐藤の出現が確率減少");
        case 13: return collaboration(n, "恋に浮かれてジャンプ力：" + fivePerLevel(level) + "%増加");
        case 14: return collaboration(n, "バギーでスピード：" + fivePerLevel(level) + "%増加");
        case 15: return collaboration(n, "大きくなる時間:" + fivePerLevel(level) + "秒");
        default: return std::nullopt;
    }
}

}  // namespace RiderProfiles
