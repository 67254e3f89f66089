#pragma once
// LudaraRankingHelpDialog: the ranking-unlocked tip — a darkened screen, a character with a speech
// bubble saying that the ranking can now be tried, and "OK", which closes it. No screen opens it
// (the test bed does).
//
// Placement: the panel at the content centre. The blocker only swallows touches (made at opacity
// 0.84 and cleared at once); the darkening is the picture "block_black2.png" at opacity 0.7 in the
// panel. The standard pop-in and pop-out; the back key closes it while "OK" is enabled.
//
// Listeners: the tip keeps a list of them in its Slot, which its opener owns and hands to every
// open(). Each open() appends its listener; when a tip closes, every listener in the list gets
// "closed", the newest first, and the list is emptied. A second open() while a tip is shown
// (opening, open or closing) removes the shown one at once, reporting nothing, and builds a new
// one: the earlier listeners wait for the new tip's closing. Events: "closed" only.
#include <memory>
#include <vector>

#include "Script/Scene/Dialog/Dialog.hpp"

class LudaraRankingHelpDialog final : public Dialog {
public:
    // The character's sheet: two frames of 200 × 200, shown over 1000 ms, looping.
    static constexpr const char* CHARACTER_SHEET = "sumanee.png";

    // The module's state for one opener: the listeners waiting and the tip shown.
    class Slot {
    public:
        Slot() : m_state(std::make_shared<State>()) {}
        [[nodiscard]] std::size_t waiting() const { return m_state->listeners.size(); }

    private:
        friend class LudaraRankingHelpDialog;
        struct State {
            std::vector<DialogListener> listeners;
            DialogHandle<LudaraRankingHelpDialog> shown;
        };
        std::shared_ptr<State> m_state;
    };

    static DialogHandle<LudaraRankingHelpDialog> open(Session& session, Slot& slot, engine::DisplayObject parent,
                                                      DialogListener listener);

    [[nodiscard]] const DrawUtility::ButtonPtr& okButton() const { return m_ok; }

private:
    friend class Dialog;
    LudaraRankingHelpDialog(Session& session, engine::DisplayObject parent, DialogListener listener);
    void buildContent() override;

    DrawUtility::ButtonPtr m_ok;
};
