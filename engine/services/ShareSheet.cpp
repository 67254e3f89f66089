/*
 * Maps share popups and outcomes to fixed lowercase names; the views point at string literals, so
 * they stay valid for the whole run.
 */
#include "engine/services/ShareSheet.hpp"

namespace engine::services {

std::string_view sharePopupName(SharePopup popup) {
    switch (popup) {
        case SharePopup::Generic: return "generic";
        case SharePopup::Activity: return "activity";
        case SharePopup::Twitter: return "twitter";
    }
    return "generic";
}

std::string_view shareOutcomeName(ShareOutcome outcome) {
    switch (outcome) {
        case ShareOutcome::Sent: return "sent";
        case ShareOutcome::Cancelled: return "cancelled";
        case ShareOutcome::Failed: return "failed";
    }
    // A value outside the enumerators reads as failed, never as sent.
    return "failed";
}

}  // namespace engine::services
