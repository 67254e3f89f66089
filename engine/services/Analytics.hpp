#pragma once
// The two analytics services a phone app reports to: Google Analytics (screen views and events)
// and Firebase Analytics (events only). A desktop has neither, so both implementations are
// stand-ins that keep every call the services accept as one JSON object:
//   {"service": "google" | "firebase", "kind": "init" | "event" | "screen", names and values}
// DesktopAnalytics appends them to "analytics.jsonl" in the documents directory,
// RecordedAnalytics keeps them in memory (tests, runs without a documents directory). Game code
// calls only this interface, through Runtime::services().
//
// A Google Analytics call that the service refuses returns its failure message (the library's
// exceptions stop here); setGoogleFailing(true) makes every such call fail, so callers' error
// paths can be driven. Firebase calls do not fail.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine::services {

class Analytics {
public:
    Analytics() = default;
    virtual ~Analytics() = default;
    Analytics(const Analytics&) = delete;
    Analytics& operator=(const Analytics&) = delete;

    // Google Analytics. Each returns nothing on success, else the failure message.
    [[nodiscard]] std::optional<std::string> googleInit(const std::string& appName, const std::string& propertyId);
    [[nodiscard]] std::optional<std::string> googleEvent(const std::string& category, const std::string& action,
                                                         const std::string& label, double value);
    [[nodiscard]] std::optional<std::string> googleScreen(const std::string& name);

    // Firebase Analytics: an event has a name and the parameters "action", "label" and "value".
    void firebaseInit();
    void firebaseEvent(const std::string& name, const std::string& action, const std::string& label, double value);

    // While on, every Google Analytics call fails. Off when made.
    void setGoogleFailing(bool failing) { m_googleFailing = failing; }

protected:
    // Keeps one accepted call.
    virtual void record(const nlohmann::json& entry) = 0;

private:
    [[nodiscard]] std::optional<std::string> googleFailure(const char* call) const;
    bool m_googleFailing = false;
};

}  // namespace engine::services
