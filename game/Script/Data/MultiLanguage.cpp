/*
 * Answers text lookups from one constant array of key and text pairs. The first lookup turns the
 * array into a hash map, and later ones reuse that map, so the array is walked once per run. The
 * map has two levels, language and then text key, and get asks for "en" alone. Array and map hold
 * views of string literals; the one copy of the characters is the string that get hands to its
 * caller. No setup call has to come before get.
 */
#include "Script/Data/MultiLanguage.hpp"

#include <string_view>
#include <unordered_map>

namespace MultiLanguage {
namespace {

// Both views must point at characters that outlive the map, which keeps them without copying.
// String literals do, as they last for the whole program; a view of a temporary string would
// dangle after the map is built.
struct Entry {
    // Has to be unique within kEn, because the map built from it holds one text per key.
    std::string_view key;
    // Its size counts UTF-8 bytes and not characters: "Ready!" and "土鍋" both have a size of 6.
    std::string_view text;
};

// The "en" entry, the table's only language. The first block's texts are fixed by the game
// design; the texts from "rival_name_dovrik" on are this game's own wording.
constexpr Entry kEn[] = {
    {"player_name", "プレイヤー"},
    {"broadcast_name", "田中"},
    {"rival_name", "佐藤"},
    {"label_loading", "よみこみちゅう..."},
    {"label_start", "start"},
    {"label_total", "走った距離"},
    {"label_lot_gem", "でか玉 "},
    {"label_congrats", "アタリ!!"},
    {"label_lot_next", "現在の効果"},
    {"label_lot_none", "なし"},
    {"label_repair", "すまねぇ…\nおめぇさんのトルヴィは修理中じゃ。\nまた来てくんろ。"},
    {"label_game_score", "スコア:"},
    {"label_game_distance", "今まで走った距離:"},
    {"label_big_gem", "でか玉"},
    {"label_charity", "10,000点未満の君は\nかわいそうだから\nトルヴィをひとつ免除!"},
    {"label_ready", "Ready!"},
    {"label_win", "You win!"},
    {"label_next_challenge", "次のチャレンジャー"},
    {"label_share_1", "\u3000\n最高記録！\n "},
    {"label_share_2", "\u3000\nリプレイをみる\n "},
    {"label_share_3", "グッドな\nスコアを\n自慢しよう！"},
    {"label_login_bonus_1", "プレゼント"},
    {"label_login_bonus_2", "\nログインボーナスのでか玉だ!\nでか玉ガチャを回そう!"},
    {"label_sns_bonus", "シェアしてくれてありがとう!\nハートがもらえるよ!"},
    {"label_fps_change", "FPS(ゲームスピード)を変更します。\nOKを押すとゲームを閉じ、\n再起動後にFPSが変更されます。"},
    {"label_setting_on", "オン"},
    {"label_setting_off", "オフ"},
    {"label_setting_high", "速くする"},
    {"label_setting_low", "遅くする"},
    {"button_play", "PLAY"},
    {"button_bgm", "BGM:"},
    {"button_se", "効果音:"},
    {"button_notification", "通知機能"},
    {"button_rename", "名前変更"},
    {"button_fps", "FPS:"},
    {"button_gacha", "交換する"},
    {"button_yes", "いいよ"},
    {"button_no", "いやだ"},
    {"button_ok", "OK"},
    {"button_thanks", "ありがとう!"},
    {"button_challenge", "がんばれ!"},
    {"button_cool", "かっこいい!"},
    {"button_not_now", "今はやめる"},
    {"button_back", "戻る"},
    {"button_replay", "もう一回！"},
    // Display names of the two special rivals.
    {"rival_name_dovrik", "ドヴリク"},
    {"rival_name_selvan", "セルヴァン"},

    // Reminder notifications, used in turn; each invites the player back.
    {"notification_message_1", "トルヴィがピカピカだよ！ひとっ走りしよう！"},
    {"notification_message_2", "佐藤がキミを待ってるぞ！今日も勝負だ！"},
    {"notification_message_3", "でか玉がキミを呼んでるよ！"},
    {"notification_message_4", "今日こそベストスコアを更新しよう！"},
    {"notification_message_5", "ちょっとだけ走っていかない？"},
    {"notification_message_6", "ライバルたちは練習中…負けてられないね！"},
    {"notification_message_7", "土鍋の中身が気になる〜！"},
    {"notification_message_8", "次の県へ出発しよう！"},
    {"notification_message_9", "今日はサイクリング日和だよ！"},
    {"notification_message_10", "南極まであと少し…かも？"},
    {"notification_message_11", "山手線一周、いっしょにがんばろう！"},
    {"notification_message_12", "トルヴィがさみしそうにしてるよ…"},
    {"notification_message_13", "すきま時間にひとっ走り！"},
    {"notification_message_14", "ジャンプのコツ、忘れてない？"},
    {"notification_message_15", "新しい記録がキミを待ってるよ！"},
    {"notification_message_16", "でか玉を集めてガチャを回そう！"},
    {"notification_message_17", "洞窟の奥には何があるのかな？"},
    {"notification_message_18", "今日もいっしょに走ろうよ！"},
    {"notification_message_19", "ライバルに差をつけるチャンス！"},
    {"notification_message_20", "そろそろ走りたくなってきた？"},
    {"notification_repaired", "トルヴィの修理がぜんぶ終わったよ！さあ走ろう！"},
    {"notification_bonustime", "ボーナスタイム開始！今ならトルヴィがこわれないよ！"},

    // Course item signs (the sea shows a picture instead).
    {"item_propeller", "プロペラ"},
    {"item_motor", "モーター"},
    {"item_cave", "どうくつ"},
    {"item_rockfall", "らくせき注意"},
    {"item_db", "土鍋"},
    {"item_db2", "でか土鍋"},

    // Stage items 1 to 15: name and explanation.
    {"lot_name_1", "ジャンプ力アップ"},
    {"lot_explain_1", "ジャンプがいつもより\n高くなるよ！"},
    {"lot_name_2", "土鍋タイム延長"},
    {"lot_explain_2", "土鍋モードが\nいつもの2倍つづくよ！"},
    {"lot_name_3", "でっかいライト"},
    {"lot_explain_3", "洞窟の中が\nちょっと明るくなるよ！"},
    {"lot_name_4", "佐藤おことわり"},
    {"lot_explain_4", "800mで佐藤が\n出てこなくなるよ！"},
    {"lot_name_5", "トルヴィ全回復"},
    {"lot_explain_5", "トルヴィがぜんぶ\n修理されるよ！"},
    {"lot_name_6", "ブサイクなカラス"},
    {"lot_explain_6", "カラスの顔が\nちょっとブサイクになるよ"},
    {"lot_name_7", "へんてこ大砲"},
    {"lot_explain_7", "大砲の見た目が\nへんてこになるよ"},
    {"lot_name_8", "へんなトゲ"},
    {"lot_explain_8", "洞窟のトゲが\nへんな形になるよ"},
    {"lot_name_9", "でか玉2倍"},
    {"lot_explain_9", "レースで取ったでか玉が\n2倍になるよ！"},
    {"lot_name_10", "でか玉4倍"},
    {"lot_explain_10", "レースで取ったでか玉が\n4倍になるよ！"},
    {"lot_name_11", "経験値2倍"},
    {"lot_explain_11", "レースでもらえる経験値が\n2倍になるよ！"},
    {"lot_name_12", "経験値4倍"},
    {"lot_explain_12", "レースでもらえる経験値が\n4倍になるよ！"},
    {"lot_name_13", "巨大化タイム延長"},
    {"lot_explain_13", "でっかくなる時間が\n6秒長くなるよ！"},
    {"lot_name_14", "でか玉2色"},
    {"lot_explain_14", "でか玉の色が2つだけになって\nそろえやすくなるよ！"},
    {"lot_name_15", "スコアアップ"},
    {"lot_explain_15", "走ってもらえるスコアが\n5%アップするよ！"},

    // Golden clay-pot rewards.
    {"label_golddonabe_item_1", "ライダー1 レベルアップ！"},
    {"label_golddonabe_item_2", "ライダー2 レベルアップ！"},
    {"label_golddonabe_item_3", "ライダー3 レベルアップ！"},
    {"label_golddonabe_item_4", "ライダー4 レベルアップ！"},
    {"label_golddonabe_item_5", "でか玉500個！"},
    {"label_golddonabe_item_6", "でか玉300個！"},
    {"label_golddonabe_item_7", "経験値アップ！"},

    // Collaboration riders 11 to 15: names and descriptions.
    {"trovanel_character11", "オシャレトルヴィ"},
    {"trovanel_character12", "おかんトルヴィ"},
    {"trovanel_character13", "ラブラブトルヴィ"},
    {"trovanel_character14", "バギートルヴィ"},
    {"trovanel_character15", "ビッグトルヴィ"},
    {"trovanel_character11_description", "オシャレな服で\nスコアがぐんぐん伸びるよ！"},
    {"trovanel_character12_description", "おかんがついてるから\n佐藤もちょっと遠慮がち"},
    {"trovanel_character13_description", "恋するキモチで\nジャンプ力アップ！"},
    {"trovanel_character14_description", "バギーに乗りかえて\nスピードアップ！"},
    {"trovanel_character15_description", "でっかくなれる時間が\nのびるよ！"},

    // Race tips (followed by the points) and toasts.
    {"tip_connect_bonus", "つながりボーナス +"},
    {"tip_grade_good", "グッド! +"},
    {"tip_grade_nice", "ナイス! +"},
    {"tip_grade_great", "グレート! +"},
    {"tip_grade_wonderful", "ワンダフル! +"},
    {"tip_grade_excellent", "エクセレント! +"},
    {"toast_max_big_gem", "でか玉が3つそろった！\n土鍋がくるぞ！"},
    {"toast_achieved_distance", "m 走破！"},

    // Lottery.
    {"title_lot", "抽選結果"},
    {"toast_lot_limit", "今は回せないよ！\nレースしてからまた来てね"},
    {"toast_no_gem", "でか玉が足りないよ！"},

    // Repair screen, rename and settings.
    {"title_repair", "修理中"},
    {"title_player_name", "プレイヤー名"},
    {"hint_rename", "名前を入れてね（全角8文字まで）"},
    {"toast_rename_done", "名前を変えたよ！"},
    {"toast_notification_on", "通知をオンにしたよ！"},
    {"toast_notification_off", "通知をオフにしたよ"},

    // Store-review prompt.
    {"sys_title_rate", "応援よろしく！"},
    {"sys_message_rate", "いつも遊んでくれてありがとう！\nよかったらレビューで応援してね！"},
    {"sys_button_rate_yes", "レビューする"},
    {"sys_button_rate_no", "しない"},
    {"sys_button_rate_later", "あとで"},

    // Share alert when no share target is available.
    {"sys_message_no_twitter_ios", "シェアできるアプリが見つからなかったよ…"},
    {"sys_button_no_twitter", "OK"},
};

using Language = std::unordered_map<std::string_view, std::string_view>;

// Language name -> (text key -> text), built on first use.
const std::unordered_map<std::string_view, Language>& table() {
    // The lambda runs once, when control first reaches this line, and C++ makes a concurrent first
    // caller wait until the map is complete. Since the object is static, each call returns the
    // same map, which lets get compare an iterator from one call with the end from another.
    static const std::unordered_map<std::string_view, Language> languages = [] {
        std::unordered_map<std::string_view, Language> t;
        // Indexing creates the empty inner map. The reference stays good if t gains further
        // languages, because a rehash of an unordered_map does not move its elements, but it must
        // not be used once t has been returned.
        Language& en = t["en"];
        // emplace leaves a present key untouched, so with two entries of the same key the earlier
        // one in kEn would win without any error. What is stored is a pointer and a length for
        // each view.
        for (const Entry& e : kEn) en.emplace(e.key, e.text);
        return t;
    }();
    return languages;
}

}  // namespace

// Looks up the language first and the key second, by exact bytes, so case and blanks count.
// "lot_name_3" gives "でっかいライト", while "lot_name_16" gives nothing, since the numbered names end at
// 15. A caller that builds a key from a number has to check the result before using it.
std::optional<std::string> get(std::string_view key) {
    auto language = table().find("en");
    // Keeps the dereference below valid should the "en" entry ever be renamed in table().
    if (language == table().end()) return std::nullopt;
    auto it = language->second.find(key);
    if (it == language->second.end()) return std::nullopt;
    // The copy gives the caller a string of its own to append points or names to, without touching
    // the table. Blanks and line breaks at the ends survive, such as the blank that closes
    // "label_lot_gem".
    return std::string(it->second);
}

}  // namespace MultiLanguage
