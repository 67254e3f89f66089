#include "Script/Util/SaveFailureNotice.hpp"

#include "Script/Util/RuntimeBinding.hpp"
#include "Script/Util/Toast.hpp"

namespace SaveFailureNotice {
namespace {

void showToast() { Toast::show(std::string(SAVE_FAILED_TEXT)); }

}  // namespace

Hooks::Hook<const std::string&>::Registration install(engine::Runtime& rt) {
    return SaveData::setSaveFailureListener([binding = RuntimeBinding(rt)](const std::string& why) {
        engine::Runtime* runtime = binding.get();
        if (!runtime || !binding.isActive()) return;
        runtime->reportFailure("the save could not be written: " + why);
        if (Toast::hasLayer()) {
            showToast();
            return;
        }
        runtime->timers().start(0, [binding](const engine::TimerEvent&) {
            if (binding.isActive() && Toast::hasLayer()) showToast();
        });
    });
}

}  // namespace SaveFailureNotice
