// The desktop's stand-in for the app's native extension.
//
//   [X] real: the call contract — answers at once for synchronous calls; asynchronous answers on
//       later frames, one per frame, only while the call's token lives
//   [X] real: every call and every answer delivered is appended as one JSON line to
//       "native_extension.jsonl" in the documents directory ({"kind": "call" | "async" |
//       "answer", "name", "values"}); arguments the game marks secret are written "<redacted>"
//   [ ] simulated: the answers come from the table the game installs (setAnswer, setResponder,
//       setDefaultResponder); there is no ranking service, account or game service behind them
//   [ ] simulated: nothing leaves the machine
#include "engine/backend/desktop/DesktopNativeExtension.hpp"

#include <nlohmann/json.hpp>

#include "engine/io/Files.hpp"

namespace engine::services {
namespace {

nlohmann::json toJson(const NativeValue& v) {
    if (const auto* b = std::get_if<bool>(&v)) return *b;
    if (const auto* d = std::get_if<double>(&v)) return *d;
    if (const auto* s = std::get_if<std::string>(&v)) return *s;
    return nullptr;
}

}  // namespace

DesktopNativeExtension::DesktopNativeExtension(ServicePollers& pollers, std::filesystem::path documentsDir)
    : m_queue(pollers), m_file(std::move(documentsDir) / RECORD_FILE_NAME) {
    m_queue.setObserver([this](const NativeMessage& m) {
        const std::string name = m.size() > 1 && std::holds_alternative<std::string>(m[1]) ? std::get<std::string>(m[1]) : "";
        record("answer", name, m);
    });
}

void DesktopNativeExtension::record(const char* kind, std::string_view name, const NativeArgs& values) {
    nlohmann::json list = nlohmann::json::array();
    for (std::size_t i = 0; i < values.size(); ++i) {
        const bool secret = std::string_view(kind) != "answer" && m_secrets.count({std::string(name), i});
        list.push_back(secret ? nlohmann::json("<redacted>") : toJson(values[i]));
    }
    const nlohmann::json line = {{"kind", kind}, {"name", name}, {"values", list}};
    (void)io::appendToFile(m_file, line.dump() + "\n");
}

NativeValue DesktopNativeExtension::call(std::string_view name, const NativeArgs& args) {
    record("call", name, args);
    auto it = m_answers.find(name);
    return it == m_answers.end() ? NativeValue{} : it->second;
}

CallToken DesktopNativeExtension::callAsync(std::string_view name, Callback callback, const NativeArgs& args) {
    record("async", name, args);
    std::vector<NativeMessage> answers;
    if (auto it = m_responders.find(name); it != m_responders.end()) {
        answers = it->second(name, args);
    } else if (m_defaultResponder) {
        answers = m_defaultResponder(name, args);
    }
    return m_queue.add(std::move(callback), std::move(answers));
}

}  // namespace engine::services
