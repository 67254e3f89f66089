#pragma once
// RecordTab: one tab of the records screen. A tab is built afresh from the save each time it is
// chosen, into its own group, and removed with that group when another tab is chosen or the screen
// closes. Its moves run on the screen's registries (so closing the screen cancels them) and hold
// only weak references to the tab, so a move that outlives its tab does nothing.
#include <memory>

#include "Script/Util/TimerManager.hpp"
#include "Script/Util/TransitionManager.hpp"
#include "engine/display/Object.hpp"

class Session;
namespace engine {
class Runtime;
}

// What a tab is built with: the screen's session, runtime and registries, and the group it fills
// (placed at the centre of the screen's content area).
struct RecordTabContext {
    Session& session;
    engine::Runtime& runtime;
    engine::DisplayObject group;
    TransitionManager& transitions;
    TimerManager& timers;
};

class RecordTab : public std::enable_shared_from_this<RecordTab> {
public:
    virtual ~RecordTab() = default;
    RecordTab(const RecordTab&) = delete;
    RecordTab& operator=(const RecordTab&) = delete;

    [[nodiscard]] engine::DisplayObject group() const { return m_context.group; }

protected:
    explicit RecordTab(RecordTabContext context) : m_context(context) {}
    RecordTabContext m_context;
};
