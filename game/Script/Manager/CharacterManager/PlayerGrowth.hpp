#pragma once
// PlayerGrowth: the gold grow item makes the player big for a time that depends on the rider,
// its skill and the stage item; the picture flashes before the end; a clay pot held at the end
// puts the shrink off by 12 s. The grow flag itself is the run's (CourseRunState::riders).
#include <utility>

#include "Script/Manager/CharacterManager/PlayerLinks.hpp"

namespace Riders {

class ItemModels;

class PlayerGrowth {
public:
    // `models` are the models whose groups grow and shrink with the body.
    PlayerGrowth(PlayerLinks links, ItemModels& models) : m_l(std::move(links)), m_models(models) {}

    // A grow item touched: the big body for the grow time (nothing while already big).
    void grow();
    // The grow time (ms) of the rider in use, with its skill and the stage item.
    [[nodiscard]] static double growTimeMs();

private:
    void pulsePicture(double to);
    void shrink();

    PlayerLinks m_l;
    ItemModels& m_models;
};

}  // namespace Riders
