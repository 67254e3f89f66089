/*
 * Holds the tip, hint and taunt strings in constant tables and picks one by number. An index
 * outside a table does not reach it: tip() falls back to the first tip and taunt() clamps its
 * band. getRivalComment() chains tauntBand() and taunt(), and turns band 0 into no comment at all.
 * The string views handed out point at string literals, so they stay valid for the whole run,
 * while tip() returns an owned string because one of its texts is put together on the spot.
 */
#include "Script/Scene/MainMenu/MenuTexts.hpp"

namespace MainMenu {
namespace {

// Index of the tip that counts the rivals; its text is made with the count.
constexpr int RIVAL_COUNT_TIP = 12;

constexpr std::array<std::string_view, TIP_COUNT> TIPS = {
    "画面をタップでジャンプじゃ。\n空中でもう一回タップすれば\n二段ジャンプもできるぞい。",
    "でか玉は色で値打ちが違うんじゃ。\n青より橙、橙より金が上じゃぞ。",
    "アイテムを取ると\nトルヴィが色んな姿に変わるんじゃ。\nうまく使いこなすんじゃぞ。",
    "洞窟の中は真っ暗じゃ。\n明かりが消える前に\n先の地面をよう見ておくんじゃ。",
    "上から石が落ちてくる所があるぞい。\n影が見えたら急いで駆け抜けるんじゃ。",
    "ジャンプ台に乗ると\nびゅーんと高く飛べるんじゃ。\n着地する所をよう見るんじゃぞ。",
    "ガチャチケットがたまったら\nガチャを回してみるんじゃ。\n新しいトルヴィに会えるかもしれんぞ。",
    "トルヴィはレースで壊れても\nだいたい十分ごとに\nワシが一台ずつ直しておくぞい。",
    "レベルが上がると\nトルヴィが全部直って\nでか玉も30個もらえるんじゃ。",
    "動画を見て視察に行けば\nしばらくのあいだ\n経験値が何倍にもなるんじゃ。",
    "背景の絵はぜんぶ手描きなんじゃ。\nたまには走りながら\n景色も楽しんでみるんじゃぞ。",
    "レースの曲はコラボの曲なんじゃ。\n音を出して走ると\n気分がぐんと上がるぞい。",
    "",  // RIVAL_COUNT_TIP
    "土鍋を割ると土鍋まつりじゃ！\nでか玉がざくざく出てくるぞい。",
    "崖にぶつかると跳ね返されるんじゃ。\n早めにジャンプしておくんじゃぞ。",
    "穴に落ちたらそこでおしまいじゃ。\n二段ジャンプで飛び越えるんじゃ。",
    "カラスに当たると落とされるぞい。\n下をくぐるか上を飛び越えるんじゃ。",
    "大砲に入るとどーんと\n遠くまで飛ばしてもらえるんじゃ。",
    "ステージアイテムを使うと\n次のレースが少し楽になるぞい。\nでか玉と引き換えじゃ。",
    "海に出るとトルヴィが遅くなるんじゃ。\nあわてずにタップするんじゃぞ。",
    "山手線の駅を越えて走ると\nスコアにボーナスが付くんじゃ。\nどこまで行けるかのう。",
    "走った距離を足していくと\nいつか南極まで届くんじゃ。\n記録の画面で確かめてみい。",
    "同じ相手に負けが込むと\n目標のスコアが少し下がるんじゃ。\nあきらめずに挑むんじゃぞ。",
    "12時台と19時台はボーナスタイムじゃ。\nその時間はトルヴィが壊れんぞい。",
    "ジェムを続けて取ると\nボーナスが付くんじゃ。\nつながりを切らさんようにのう。",
    "プレイヤーの名前は\nオプションから変えられるんじゃ。",
    "困ったときは\nオプションの遊び方を見るんじゃ。\nワシもたまに読んどるぞい。",
};

constexpr std::string_view BOOST_HINT = "視察の動画を見てみるんじゃ。\n経験値がぐーんと増えるぞい！";

constexpr std::array<std::string_view, TAUNT_COUNT> TAUNTS = {
    "まだまだ余裕だぜ！\nもっと本気で来いよ！",
    "ふう…ちょっとは\nやるようになったな。",
    "はあはあ…\n少し息が切れてきた…",
    "お前しつこいな…\n足がパンパンだぜ…",
    "ちょ、ちょっと\n休ませてくれないか…？",
    "ゴホッゴホッ…\n風邪ひいたかも…",
    "熱っぽい…\nでも負けるわけには…",
    "目がかすんできた…\nゴールどっちだっけ…",
    "頼む…今日は\nこのへんにしとかないか…",
    "膝が…膝が笑ってる…\nもう限界かも…",
    "医者に止められてるんだ…\nでも走るしかない…",
    "タイヤもボロボロ…\n俺の心もボロボロ…",
    "お願いだ…\n次こそ負けてくれ…",
    "家族が泣いてるんだ…\nそろそろ勘弁してくれ…",
    "もう…立ってるのも\nやっとなんだ…",
    "夢に出てくるんだよ…\nお前のトルヴィが…",
    "ここで負けたら…\n俺…引退するしかない…",
    "もう何でもする…\nだから勝たせてくれぇ…",
};

}  // namespace

std::string tip(int i, int rivalCount) {
    // Must come before the table lookup: slot 12 of TIPS only keeps the later tips at their
    // indices, and the real text needs the count.
    if (i == RIVAL_COUNT_TIP)
        return "勝ち抜きバトルの相手は\nぜんぶで" + std::to_string(rivalCount) + "人おるんじゃ。\n全員に勝てるかのう？";
    if (i < 0 || i >= TIP_COUNT) return std::string(TIPS[0]);
    return std::string(TIPS[static_cast<std::size_t>(i)]);
}

std::string_view boostHint() { return BOOST_HINT; }

std::string_view taunt(int band) {
    // Bands count from 1 and the array from 0, so band 18 reads TAUNTS[17]. A band of 0 becomes 1
    // here, which is why getRivalComment() tests for 0 before calling.
    if (band < 1) band = 1;
    if (band > TAUNT_COUNT) band = TAUNT_COUNT;
    return TAUNTS[static_cast<std::size_t>(band - 1)];
}

int tauntBand(int tries) {
    constexpr int FIRST = 6;
    constexpr int LAST_BANDED = 90;
    if (tries < FIRST) return 0;
    if (tries > LAST_BANDED) return TAUNT_COUNT;
    // Adding 4 makes the integer division round up: 6 tries give 5 / 5 = 1, 10 give 9 / 5 = 1, 11
    // give 10 / 5 = 2.
    return (tries - 5 + 4) / 5;  // ceil((tries − 5) / 5)
}

std::optional<std::string> getRivalComment(int tries) {
    const int band = tauntBand(tries);
    if (band == 0) return std::nullopt;
    return std::string(taunt(band));
}

}  // namespace MainMenu
