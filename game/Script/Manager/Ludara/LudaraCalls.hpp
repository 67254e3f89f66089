#pragma once
// LudaraCalls: the ranking facade's road to the app's native extension. It knows the platform
// tests (the simulator has no extension, so nothing is called there) and the network test, and it
// keeps the call token of every asynchronous call in flight, so an answer reaches the callback
// given at construction only while this object lives. No call or answer text is ever logged.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/CallToken.hpp"
#include "engine/services/NativeExtension.hpp"

namespace engine {
class Runtime;
}

namespace Ludara {

class LudaraCalls {
public:
    using Answer = std::function<void(const engine::services::NativeMessage&)>;

    // `rt` must outlive this object; answers go to `answer`.
    LudaraCalls(engine::Runtime& rt, Answer answer);
    LudaraCalls(const LudaraCalls&) = delete;
    LudaraCalls& operator=(const LudaraCalls&) = delete;

    [[nodiscard]] engine::Runtime& runtime() const { return m_rt; }
    [[nodiscard]] bool isSimulator() const;
    [[nodiscard]] bool isAndroid() const;
    [[nodiscard]] bool isIOS() const;

    // The network test: the simulator counts as online; else the extension's answer (1 online).
    [[nodiscard]] int networkInfo();

    // A call that answers at once (nothing in the simulator).
    engine::services::NativeValue now(const std::string& name, const engine::services::NativeArgs& args = {});
    // An asynchronous call with the facade's callback first (nothing in the simulator).
    void async(const std::string& name, const engine::services::NativeArgs& args = {});

    // Asynchronous calls whose answers may still come.
    [[nodiscard]] std::size_t callsInFlight() const;

private:
    engine::Runtime& m_rt;
    Answer m_answer;
    std::vector<engine::CallToken> m_calls;
};

}  // namespace Ludara
