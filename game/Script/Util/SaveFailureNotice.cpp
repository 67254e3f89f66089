#include "Script/Util/SaveFailureNotice.hpp"

#include "Script/Util/Toast.hpp"

namespace SaveFailureNotice {
namespace {

void showToast() { Toast::show(std::string(SAVE_FAILED_TEXT)); }

// The runtime with that serial while it exists and is the active one, else nullptr.
engine::Runtime* activeRuntime(engine::RuntimeSerial serial) {
    engine::Runtime* rt = engine::Runtime::find(serial);
    return rt && rt == engine::Runtime::activeOrNull() ? rt : nullptr;
}

}  // namespace

Hooks::Hook<const std::string&>::Registration install(engine::Runtime& rt) {
    return SaveData::setSaveFailureListener([serial = rt.serial()](const std::string& why) {
        engine::Runtime* runtime = activeRuntime(serial);
        if (!runtime) return;
        runtime->reportFailure("the save could not be written: " + why);
        if (Toast::hasLayer()) {
            showToast();
            return;
        }
        runtime->timers().start(0, [serial](const engine::TimerEvent&) {
            if (activeRuntime(serial) && Toast::hasLayer()) showToast();
        });
    });
}

}  // namespace SaveFailureNotice
