/*
 * Copies a fixed, compile-time table of stations into g_rows when init() runs, and answers the
 * queries by handing those rows to BonusRows. A row's index is its identity: the save stores it,
 * and the number at the start of each picture name after row 0 repeats it. Before init() the rows
 * are empty, yet size() already gives its count because it reads the table.
 */
#include "Script/Model/Station.hpp"

#include <array>
#include <string_view>
#include <vector>

#include "Script/Model/BonusRows.hpp"

namespace Station {
namespace {

struct Entry {
    std::string_view station;
    int distance;
    int scoreupPerMille;
    std::string_view imagename;
};

// The order matters: distances rise from row to row, and inserting or moving a row would change
// what an already saved row number means.
constexpr std::array<Entry, 31> ROWS = {{
    {"出発", 0, 0, "title_ja.png"},
    {"代々木", 540, 15, "01_yoyogi.png"},
    {"原宿", 648, 17, "02_harajyuku.png"},
    {"渋谷", 1080, 22, "03_shibuya.png"},
    {"恵比寿", 1200, 28, "04_ebisu.png"},
    {"目黒", 1500, 33, "05_meguro.png"},
    {"五反田", 1700, 39, "06_gotanda.png"},
    {"大崎", 1900, 42, "07_oosaki.png"},
    {"品川", 2100, 47, "08_shinagawa.png"},
    {"幻の新駅", 2200, 51, "09_nazo.png"},
    {"田町", 2300, 58, "10_tamachi.png"},
    {"浜松町", 2500, 62, "11_hamamatsucho.png"},
    {"新橋", 2700, 67, "12_sinbashi.png"},
    {"有楽町", 2800, 73, "13_yurakucho.png"},
    {"東京", 3000, 79, "14_tokyo.png"},
    {"神田", 3100, 82, "15_kanda.png"},
    {"秋葉原", 3200, 86, "16_akihabara.png"},
    {"御徒町", 3300, 93, "17_uenookachimachi.png"},
    {"上野", 3400, 97, "18_ueno.png"},
    {"ウグイス谷", 3600, 101, "19_ugiisudani.png"},
    {"日暮里", 3700, 104, "20_nippori.png"},
    {"西日暮里", 3800, 114, "21_nishinippori.png"},
    {"田端", 3900, 117, "22_tabata.png"},
    {"駒込", 4000, 119, "23_komagome.png"},
    {"巣鴨", 4100, 122, "24_sugamo.png"},
    {"大塚", 4200, 128, "25_ootsuka.png"},
    {"池袋", 4300, 133, "26_ikebukuro.png"},
    {"目白", 4400, 136, "27_mejiro.png"},
    {"高田馬場", 4600, 144, "28_takadababa.png"},
    {"新大久保", 4700, 148, "29_ookubo.png"},
    {"新宿", 4800, 159, "30_shinjuku.png"},
}};

std::vector<Row> g_rows;  // rows 0-30 after init()

}  // namespace

void init() {
    // Clearing first keeps a second call from appending another 31 rows.
    g_rows.clear();
    for (const Entry& e : ROWS)
        g_rows.push_back({std::string(e.station), e.distance, e.scoreupPerMille, std::string(e.imagename)});
}

int size() { return static_cast<int>(ROWS.size()) - 1; }

std::optional<Row> getData(double row) { return BonusRows::get(g_rows, row); }

// With row 1 saved, 12345 points give 12345 × 15 / 1000 = 185.175, so the bonus is 185.
long long scoreBonus(long long score, double savedRow) { return BonusRows::scoreBonus(g_rows, score, savedRow); }

std::optional<std::string> percentText(double row) { return BonusRows::percentText(g_rows, row); }

// size() is also the index of the last row. With row 2 saved the next distance is 1080: a best run
// of 1100 is due, one of 1000 is not.
bool isDue(double savedRow, double bestDistance) { return BonusRows::isDue(g_rows, size(), savedRow, bestDistance); }

int reached(double bestDistance) { return BonusRows::reached(g_rows, bestDistance); }

}  // namespace Station
