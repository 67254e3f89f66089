/*
 * Turns event kinds into their names and runs an opener's callback only while its guard, if it has
 * one, still lives.
 */
#include "Script/Scene/Dialog/DialogEvent.hpp"

std::string_view dialogEventName(DialogEventKind kind) {
    switch (kind) {
        case DialogEventKind::WillClose: return "willClose";
        case DialogEventKind::Closed: return "closed";
        case DialogEventKind::UsedGem: return "usedGem";
        case DialogEventKind::RepairedAllBike: return "repairedAllBike";
        case DialogEventKind::Reboot: return "reboot";
    }
    return "closed";
}

void DialogListener::operator()(const DialogEvent& event) const {
    if (!isLive()) return;
    const Function fn = m_fn;  // the listener may drop the dialog that holds this object
    fn(event);
}

// An unguarded listener needs only a function; a guarded one also needs its watch unexpired.
bool DialogListener::isLive() const { return m_fn && (!m_guarded || !m_guard.expired()); }
