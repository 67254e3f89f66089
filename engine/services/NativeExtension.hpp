#pragma once
// The app's own native extension, as the platform layer offers it: calls by name that answer at
// once (call) and asynchronous calls (callAsync) whose single callback, given first as the
// extension takes it, receives one message per answer. A message holds up to 12 values in the
// extension's layout; value k of the layout is message[k - 1].
//
// Answers of asynchronous calls arrive on a later frame, in the runtime's service-poll phase,
// never inside callAsync; each reaches its callback only while the call's token lives, so an
// owner that keeps the token as a member never hears an answer after it is gone.
//
// A desktop has no such extension: DesktopNativeExtension (answers from a table the game installs,
// calls recorded to a file) and RecordedNativeExtension (in memory, scriptable, for tests) stand
// in for it. Reached through Runtime::services().nativeExtension().
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/CallToken.hpp"

namespace engine::services {

using NativeValue = std::variant<std::monostate, bool, double, std::string>;
using NativeArgs = std::vector<NativeValue>;
using NativeMessage = std::vector<NativeValue>;

class NativeExtension {
public:
    using Callback = std::function<void(const NativeMessage&)>;

    virtual ~NativeExtension() = default;

    // A call that answers at once (nothing: the call gives no value).
    virtual NativeValue call(std::string_view name, const NativeArgs& args) = 0;
    // An asynchronous call; see the file comment.
    [[nodiscard]] virtual CallToken callAsync(std::string_view name, Callback callback, const NativeArgs& args) = 0;
};

}  // namespace engine::services
