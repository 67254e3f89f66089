/*
 * Records each call, then looks up its scripted answer by name: call() returns it directly,
 * callAsync() passes its messages to the queue.
 */
#include "engine/backend/headless/RecordedNativeExtension.hpp"

namespace engine::services {

NativeValue RecordedNativeExtension::call(std::string_view name, const NativeArgs& args) {
    m_calls.push_back(NativeCall{std::string(name), args, false});
    auto it = m_answers.find(name);
    return it == m_answers.end() ? NativeValue{} : it->second;
}

CallToken RecordedNativeExtension::callAsync(std::string_view name, Callback callback, const NativeArgs& args) {
    m_calls.push_back(NativeCall{std::string(name), args, true});
    auto it = m_asyncAnswers.find(name);
    // An unscripted name still queues its callback, with no messages, and returns a token.
    return m_queue.add(std::move(callback), it == m_asyncAnswers.end() ? std::vector<NativeMessage>{} : it->second);
}

}  // namespace engine::services
