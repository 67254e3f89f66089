#pragma once
// The desktop's stand-in for the app's native extension: see DesktopNativeExtension.cpp for what
// is real and what is simulated.
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "engine/services/NativeAnswerQueue.hpp"
#include "engine/services/NativeExtension.hpp"

namespace engine::services {

class DesktopNativeExtension final : public NativeExtension {
public:
    static constexpr const char* RECORD_FILE_NAME = "native_extension.jsonl";
    // The answers of one asynchronous call, from its arguments.
    using Responder = std::function<std::vector<NativeMessage>(std::string_view name, const NativeArgs& args)>;

    DesktopNativeExtension(ServicePollers& pollers, std::filesystem::path documentsDir);

    NativeValue call(std::string_view name, const NativeArgs& args) override;
    [[nodiscard]] CallToken callAsync(std::string_view name, Callback callback, const NativeArgs& args) override;

    // The behaviour table (the game installs it; the engine knows no call names).
    void setAnswer(const std::string& name, NativeValue value) { m_answers[name] = std::move(value); }
    void setResponder(const std::string& name, Responder responder) { m_responders[name] = std::move(responder); }
    // Asynchronous calls without a responder of their own; none: they never answer.
    void setDefaultResponder(Responder responder) { m_defaultResponder = std::move(responder); }
    // Arguments that are secrets (device tokens and the like): recorded as "<redacted>".
    void setSecretArgument(const std::string& name, std::size_t index) { m_secrets.insert({name, index}); }

    [[nodiscard]] const std::filesystem::path& recordFile() const { return m_file; }

private:
    void record(const char* kind, std::string_view name, const NativeArgs& values);

    NativeAnswerQueue m_queue;
    std::filesystem::path m_file;
    std::map<std::string, NativeValue, std::less<>> m_answers;
    std::map<std::string, Responder, std::less<>> m_responders;
    Responder m_defaultResponder;
    std::set<std::pair<std::string, std::size_t>> m_secrets;
};

}  // namespace engine::services
