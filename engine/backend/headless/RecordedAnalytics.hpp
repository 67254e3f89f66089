#pragma once
// The in-memory stand-in for the analytics services, for tests and for runs without a documents
// directory.
//
//   [X] real: every call that a service accepts is kept, in order, as its JSON object (calls())
//   [ ] simulated: nothing leaves the machine or outlives the runtime
//   [ ] simulated: failure — setGoogleFailing(true) makes every Google Analytics call fail
#include <vector>

#include "engine/services/Analytics.hpp"

namespace engine::services {

class RecordedAnalytics final : public Analytics {
public:
    [[nodiscard]] const std::vector<nlohmann::json>& calls() const { return m_calls; }

protected:
    void record(const nlohmann::json& entry) override { m_calls.push_back(entry); }

private:
    std::vector<nlohmann::json> m_calls;
};

}  // namespace engine::services
