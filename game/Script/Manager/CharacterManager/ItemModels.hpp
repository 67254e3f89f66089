#pragma once
// ItemModels: the item models the player wears (motor, sea, propeller, rockfall, cave, clay pot,
// big clay pot). Putting one on drops what was worn, builds its group in the picture group and
// starts its effects (the cap steps go to PlayerSpeed, the hazards to the course); dropping one
// sends its group flying off and ends its effects. Beside the models it keeps the colours of
// the big gems taken (which decide the clay pot's counters and zoom) and the propeller's wing.
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Script/Manager/CharacterManager/PlayerLinks.hpp"
#include "Script/Util/TimerManager.hpp"
#include "engine/display/Object.hpp"

namespace Riders {

class PlayerSpeed;

// One item model the player wears: its group inside the picture group and its named parts.
struct ItemModel {
    engine::DisplayObject group;
    std::map<std::string, engine::DisplayObject> parts;
    engine::DisplayObject darkness;  // the cave model's darkness group (course top layer)
};

struct ModelState {
    std::string playerModel = "normal";  // "normal" or the held item's name
    bool isModel = false;
    std::map<std::string, ItemModel> models;
    std::vector<engine::DisplayObject> droppedModels;  // models flying off after their drop
    TimerHandle wingEffect;                            // the propeller's wing-puff timer
    std::array<int, 3> bigGemColours{0, 0, 0};         // the colours of big-gem slots 1-3
};

class ItemModels {
public:
    ItemModels(PlayerLinks links, PlayerSpeed& speed) : m_l(std::move(links)), m_speed(speed) {}

    [[nodiscard]] const ModelState& state() const { return m_s; }
    [[nodiscard]] bool holds(std::string_view item) const { return m_s.models.count(std::string(item)) > 0; }
    [[nodiscard]] bool holdsPot() const { return holds("db") || holds("db2"); }

    // Drops what is worn and puts on the model of `item` (an item sign taken).
    void startModel(const std::string& item);
    // Drops every model worn; the player is "normal" again.
    void deleteModelAll();
    // The big gem of slot 1-3 had colour `colour` (1 green, 2 orange, 3 gold).
    void setBigGemColour(int slot, int colour) { m_s.bigGemColours.at(static_cast<std::size_t>(slot - 1)) = colour; }

    // The propeller's wing flickers every `periodMs` with puffs of `puffMs`; stopWing ends it.
    void startWing(double periodMs, double puffMs);
    void stopWing();

    // The clay pots' pictures turn with the body (`degrees`).
    void turnPots(double degrees);
    // The groups of the propeller, the motor and the cave grow by `factor` (growth).
    void scaleGrownGroups(double factor);
    // Removes the models still flying off (the rider's dispose: their fades are cancelled).
    void removeDropped();

private:
    void dropModel(const std::string& item);
    void startEffects(const std::string& item, ItemModel& model);
    void endEffects(const std::string& item, const ItemModel& model);

    PlayerLinks m_l;
    PlayerSpeed& m_speed;
    ModelState m_s;
};

}  // namespace Riders
