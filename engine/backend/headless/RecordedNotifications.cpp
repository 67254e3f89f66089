// The in-memory stand-in for the phone's notification service, for tests and for runs without a
// documents directory.
//
//   [X] real: scheduling and cancelling, kept in memory for the runtime's life and read back
//       through pending()
//   [ ] simulated: nothing is shown, fired or kept after the run
//   [ ] simulated: push registration is counted and never answered; registration answers and
//       remote notifications come in through deliver()
#include "engine/backend/headless/RecordedNotifications.hpp"

namespace engine::services {

void RecordedNotifications::schedule(std::int64_t delaySeconds, std::int64_t nowEpoch, const std::string& text) {
    m_pending.push_back({delaySeconds, nowEpoch + delaySeconds, text});
}

void RecordedNotifications::cancelAll() { m_pending.clear(); }

}  // namespace engine::services
