/*
 * Turns each save failure into a failure report on the runtime plus a toast, shown at once or from
 * a timer.
 */
#include "Script/Util/SaveFailureNotice.hpp"

#include "Script/Util/Toast.hpp"

namespace SaveFailureNotice {
namespace {

void showToast(engine::Runtime& rt) { Toast::show(rt, std::string(SAVE_FAILED_TEXT)); }

}  // namespace

SaveData::FailureRegistration install(engine::Runtime& rt, SaveData& saveData) {
    // Captures the serial, not the reference, so a listener that outlives the runtime finds null
    // here and returns.
    return saveData.setSaveFailureListener([serial = rt.serial()](const std::string& why) {
        engine::Runtime* runtime = engine::Runtime::find(serial);
        if (!runtime) return;
        runtime->reportFailure("the save could not be written: " + why);
        if (Toast::hasLayer(*runtime)) {
            showToast(*runtime);
            return;
        }
        runtime->timers().start(0, [serial](const engine::TimerEvent&) {
            engine::Runtime* own = engine::Runtime::find(serial);
            if (own && Toast::hasLayer(*own)) showToast(*own);
        });
    });
}

}  // namespace SaveFailureNotice
