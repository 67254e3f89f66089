#pragma once
// The in-memory, scriptable stand-in for the app's native extension (tests).
//
//   [X] real: every call is kept in order with its name and arguments (calls())
//   [X] real: asynchronous answers arrive on later frames, one per frame, only while the call's
//       token lives (NativeAnswerQueue)
//   [ ] simulated: answers — setAnswer(name, value) for calls that answer at once (nothing by
//       default); setAsyncAnswers(name, messages) for every later asynchronous call of that name,
//       error layouts included; an asynchronous call with no script never answers
//   [ ] simulated: nothing leaves the process
#include <map>
#include <string>
#include <vector>

#include "engine/services/NativeAnswerQueue.hpp"
#include "engine/services/NativeExtension.hpp"

namespace engine::services {

struct NativeCall {
    std::string name;
    NativeArgs args;
    bool async = false;
};

class RecordedNativeExtension final : public NativeExtension {
public:
    explicit RecordedNativeExtension(ServicePollers& pollers) : m_queue(pollers) {}

    NativeValue call(std::string_view name, const NativeArgs& args) override;
    [[nodiscard]] CallToken callAsync(std::string_view name, Callback callback, const NativeArgs& args) override;

    void setAnswer(const std::string& name, NativeValue value) { m_answers[name] = std::move(value); }
    void setAsyncAnswers(const std::string& name, std::vector<NativeMessage> messages) {
        m_asyncAnswers[name] = std::move(messages);
    }
    [[nodiscard]] const std::vector<NativeCall>& calls() const { return m_calls; }
    [[nodiscard]] std::size_t pendingCalls() const { return m_queue.pending(); }

private:
    NativeAnswerQueue m_queue;
    std::map<std::string, NativeValue, std::less<>> m_answers;
    std::map<std::string, std::vector<NativeMessage>, std::less<>> m_asyncAnswers;
    std::vector<NativeCall> m_calls;
};

}  // namespace engine::services
