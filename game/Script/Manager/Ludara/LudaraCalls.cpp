/*
 * Wraps the extension's direct and asynchronous calls behind one simulator test, and reads the
 * network state through the same extension.
 */
#include "Script/Manager/Ludara/LudaraCalls.hpp"

#include <algorithm>

#include "Script/Manager/Ludara/LudaraMessage.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/services/Services.hpp"

namespace Ludara {

LudaraCalls::LudaraCalls(engine::Runtime& rt, Answer answer) : m_rt(rt), m_answer(std::move(answer)) {}

bool LudaraCalls::isSimulator() const { return m_rt.platform() == engine::Platform::Simulator; }
bool LudaraCalls::isAndroid() const { return m_rt.platform() == engine::Platform::Android; }
bool LudaraCalls::isIOS() const { return m_rt.platform() == engine::Platform::IOS; }

// An answer that numberOf cannot read counts as 0.
int LudaraCalls::networkInfo() {
    if (isSimulator()) return 1;
    const auto v = numberOf(m_rt.services().nativeExtension().call("getActiveNetworkInfo", {}));
    return v ? static_cast<int>(*v) : 0;
}

engine::services::NativeValue LudaraCalls::now(const std::string& name, const engine::services::NativeArgs& args) {
    if (isSimulator()) return {};
    return m_rt.services().nativeExtension().call(name, args);
}

void LudaraCalls::async(const std::string& name, const engine::services::NativeArgs& args) {
    // In the simulator the callback is not called either, so no state that waits for an answer
    // changes.
    if (isSimulator()) return;
    // Calls that have answered for the last time leave the list; the rest keep their tokens.
    m_calls.erase(std::remove_if(m_calls.begin(), m_calls.end(), [](const engine::CallToken& t) { return !t.isPending(); }),
                  m_calls.end());
    // The lambda captures this, so a copy of the object would leave it pointing at the old one.
    m_calls.push_back(m_rt.services().nativeExtension().callAsync(
        name, [this](const engine::services::NativeMessage& m) { m_answer(m); }, args));
}

std::size_t LudaraCalls::callsInFlight() const {
    // Finished tokens may still sit in the list until the next async call, so the size alone could
    // count too many.
    return static_cast<std::size_t>(
        std::count_if(m_calls.begin(), m_calls.end(), [](const engine::CallToken& t) { return t.isPending(); }));
}

}  // namespace Ludara
