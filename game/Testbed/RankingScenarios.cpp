// The ranking panel and its small dialogs in the test bed.
#include "Testbed/RankingScenarios.hpp"

#include <memory>

#include <nlohmann/json.hpp>

#include "Script/Data/SaveData.hpp"
#include "Script/Manager/DesktopRankingBoard.hpp"
#include "Script/Manager/DesktopStandInTables.hpp"
#include "Script/Manager/Ludara/LudaraService.hpp"
#include "Script/Scene/Dialog/LodingDialog.hpp"
#include "Script/Scene/Dialog/LudaraMessageDialog.hpp"
#include "Script/Scene/Dialog/LudaraRankingDialog.hpp"
#include "Script/Scene/Dialog/LudaraRankingHelpDialog.hpp"
#include "Testbed/ScenarioSetup.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/app/Testbed.hpp"
#include "engine/core/Log.hpp"
#include "engine/io/Files.hpp"

namespace {

// A backdrop under the dialogs, and the scene's owner of what the dialogs use: the view's touch
// handler holds `keep` for as long as the scene's view stands.
engine::DisplayObject backdrop(engine::Runtime& rt, engine::DisplayObject view, std::shared_ptr<void> keep = {}) {
    // The optional `keep` takes a shared pointer to any type: converted to shared_ptr<void> it
    // still destroys the object with its real type.
    const auto& screen = rt.screen();
    auto back = engine::display::newRect(view, screen.contentWidth / 2, screen.contentHeight / 2, screen.contentWidth,
                                         screen.contentHeight);
    back.setFillColor(0.35, 0.6, 0.85);
    // The handler's copy of `keep` is what ties the object's life to the backdrop. Returning true
    // consumes the touch, so a tap beside a dialog goes no further.
    back.setTouchHandler([keep](const engine::TouchEvent&) { return true; });
    return back;
}

// Players a person might have added to the stand-in's board by hand: written only when the
// documents directory has no board yet, so a first look at the panel shows a board to scroll.
void seedBoard(const engine::Runtime& rt) {
    const auto file = engine::io::documentsPath(rt.documentsDir(), DesktopRankingBoard::LOCAL_BOARD_FILE);
    // With an error code the check does not throw; if the file's state cannot be read it answers
    // false and the code goes on to write the sample board.
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) return;
    static constexpr const char* NAMES[] = {"さくら", "ゆうき", "はると", "みお", "そうた", "ひなた", "りく",
                                            "あおい", "ゆい", "れん", "めい", "かいと", "こはる", "いつき",
                                            "ひまり", "たくみ", "ゆな", "しょう", "あかり"};
    nlohmann::json rows = nlohmann::json::array();
    int i = 0;
    for (const char* name : NAMES) {
        // Rows 2, 5, 8 and so on take a number above 1000, the others a small one. Row 2 gives
        // 1000 + 1 + 14 = 1015, row 17 gives 1120; row 0 gives 1, and row 15 wraps round to 1
        // again.
        const int option = i % 3 == 2 ? 1000 + 1 + i * 7 : 1 + i % 15;
        // Scores fall by 113457 a row, from 2400000 for row 0 to 357774 for row 18, so no two are
        // equal. The option is stored as text and the score as a number, as in the player's own
        // row below.
        rows.push_back({{"friendId", "sample_" + std::to_string(i)},
                        {"friendName", name},
                        {"score", 2400000 - i * 113457},
                        {"option", std::to_string(option)}});
        ++i;
    }
    // The player's 987654 lies between row 12 (1038516) and row 13 (925059), so by score this row
    // belongs in the middle of the board although it is appended last.
    rows.push_back({{"friendId", DesktopRankingBoard::SELF_ID}, {"friendName", "プレイヤー"}, {"score", 987654},
                    {"option", "3"}, {"isSelf", true}});
    nlohmann::json doc;
    doc[Online::Ranking::SEND_HISCORE_RANKING] = rows;
    // A failed write is only logged: the panel still opens, without the sample rows.
    if (!engine::io::writeFileAtomic(file, doc.dump(2)))
        engine::log::print("ranking scenario: could not write the sample board");
}

void rankingPanel(engine::Runtime& rt, engine::DisplayObject view) {
    Session& session = ScenarioSetup::sessionOf(rt);
    SaveData& save = session.saveData();
    // This must precede the two settings below, which init would otherwise reset.
    save.init();
    // The panel's gates: the service on and a level that has the ranking.
    save.setIsLudaraOn(1);
    // The level is only ever raised to the minimum; a save already at or above it keeps its level.
    if (save.getLevel() < LudaraRankingDialog::MIN_LEVEL) save.setLevel(LudaraRankingDialog::MIN_LEVEL);
    DesktopStandInTables::install(rt);
    // The board is written before the service is created and the panel opened, so the rows are
    // there by the first time they can be read.
    seedBoard(rt);
    auto ranking = std::make_shared<Ludara::LudaraService>(rt, save, session.hooks());
    // The dialog receives the service by reference, and the local pointer ends with this function.
    // The backdrop's copy keeps the service alive while the panel uses it.
    backdrop(rt, view, ranking);
    LudaraRankingDialog::open(session, *ranking, view, {});
}

}  // namespace

void registerRankingScenarios() {
    // One name guards all four scenes, as they are registered together.
    if (engine::app::hasScenario("ranking")) return;
    engine::app::registerSceneScenario("ranking", rankingPanel,
                                       "the ranking panel over the desktop stand-in's local board");
    engine::app::registerSceneScenario(
        "ranking-message",
        [](engine::Runtime& rt, engine::DisplayObject view) {
            Session& session = ScenarioSetup::sessionOf(rt);
            backdrop(rt, view);
            // This box gets a group at the middle of the screen as its parent, so its own origin
            // is the screen's centre; the panel and the tip get the view itself.
            auto centre = engine::display::newGroup(view);
            centre.setPosition(rt.screen().contentWidth / 2, rt.screen().contentHeight / 2);
            LudaraMessageDialog::open(session, centre, LudaraRankingDialog::FETCH_FAILED, {});
        },
        "the ranking service's message box");
    engine::app::registerSceneScenario(
        "ranking-help",
        [](engine::Runtime& rt, engine::DisplayObject view) {
            Session& session = ScenarioSetup::sessionOf(rt);
            // The slot is passed by reference like the ranking service, so it too is handed to the
            // backdrop to outlive this function.
            auto slot = std::make_shared<LudaraRankingHelpDialog::Slot>();
            backdrop(rt, view, slot);
            LudaraRankingHelpDialog::open(session, *slot, view, {});
        },
        "the ranking-unlocked tip");
    engine::app::registerSceneScenario(
        "ranking-wait",
        [](engine::Runtime& rt, engine::DisplayObject view) {
            Session& session = ScenarioSetup::sessionOf(rt);
            backdrop(rt, view);
            auto centre = engine::display::newGroup(view);
            centre.setPosition(rt.screen().contentWidth / 2, rt.screen().contentHeight / 2);
            LodingDialog::open(session, centre, {});
        },
        "the network-wait overlay (the back key closes it)");
}
