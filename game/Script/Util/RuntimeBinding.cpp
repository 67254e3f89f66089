#include "Script/Util/RuntimeBinding.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Runtime.hpp"

namespace {
struct Token {
    engine::Runtime* runtime;
    std::weak_ptr<const void> alive;
};
// The tokens of the runtimes that have lived in this process; expired ones are dropped as found.
std::vector<Token> s_tokens;

std::weak_ptr<const void> tokenFor(engine::Runtime& runtime) {
    s_tokens.erase(std::remove_if(s_tokens.begin(), s_tokens.end(), [](const Token& t) { return t.alive.expired(); }),
                   s_tokens.end());
    for (const Token& t : s_tokens)
        if (t.runtime == &runtime) return t.alive;
    // The listener owns the token, so the token lives exactly as long as the runtime's event hub.
    auto token = std::make_shared<const int>(0);
    runtime.events().addSystemListener([token](const engine::SystemEvent&) {});
    s_tokens.push_back({&runtime, token});
    return token;
}
}  // namespace

RuntimeBinding::RuntimeBinding(engine::Runtime& runtime) : m_runtime(&runtime), m_alive(tokenFor(runtime)) {}

engine::Runtime* RuntimeBinding::get() const { return m_alive.expired() ? nullptr : m_runtime; }

bool RuntimeBinding::isActive() const {
    engine::Runtime* rt = get();
    return rt && rt == engine::Runtime::activeOrNull();
}
