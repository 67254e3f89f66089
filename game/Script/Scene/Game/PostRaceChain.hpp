#pragma once
// PostRaceChain: the race's end and what follows it. settle() settles the race in the save
// (RaceEnd::settle) and opens the result screen; when that has closed the checks run and the
// post-race dialogs open one after another, each on the previous one's "closed", ending with
// the change to the after-race title scene. Runs once per race.
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "Script/Manager/Course/CourseRunState.hpp"
#include "Script/Scene/Game/RaceDialogs.hpp"
#include "Script/Scene/Game/RaceEnd.hpp"
#include "Script/Scene/Game/RaceGuard.hpp"
#include "Script/Scene/Game/RaceServices.hpp"
#include "engine/display/Object.hpp"

class CourseMeters;

namespace engine {
class Runtime;
}
class Session;

namespace Game {

class PostRaceChain {
public:
    struct Links {
        engine::Runtime& rt;  // the wall clock and the scene change
        Session& session;     // the save, the race record, audio and lives
        CourseRunState& run;  // the run experience the result screen reads
        RaceServices& services;
        RaceDialogs& dialogs;
        engine::DisplayObject dialogLayer;
        const CourseMeters& meters;  // the clay-pot points the chain shows
        RaceGuard guard;
    };
    explicit PostRaceChain(Links links) : m_l(std::move(links)) {}

    // Settles `race` and opens the result screen (once: later calls do nothing).
    void settle(const RaceEnd::RaceResult& race);
    [[nodiscard]] bool hasEnded() const { return m_ended; }
    [[nodiscard]] const std::optional<RaceEnd::Outcome>& outcome() const { return m_outcome; }
    [[nodiscard]] const std::vector<RaceEnd::ChainStep>& chain() const { return m_chain; }

private:
    void onResultClosed();
    void runChainStep();
    void rateStep();
    void toReTitle();

    Links m_l;
    bool m_ended = false;
    std::optional<RaceEnd::Outcome> m_outcome;
    std::vector<RaceEnd::ChainStep> m_chain;
    std::size_t m_chainIndex = 0;
    bool m_potDue = false;
};

}  // namespace Game
