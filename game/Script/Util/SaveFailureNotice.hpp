#pragma once
// Tells the player when a save could not be written: a toast over everything, and a failure
// reported to the runtime, so that a run in which a save failed ends with a line saying so and
// a non-zero exit status. Without this a failed save would only be logged, and progress made
// after it would be lost without a word at the next start.
#include <string>
#include <string_view>

#include "Script/Data/SaveData.hpp"
#include "engine/app/Runtime.hpp"

namespace SaveFailureNotice {

inline constexpr std::string_view SAVE_FAILED_TEXT = "データを保存できませんでした";

// Listens to the failures of `saveData` for the lifetime of the returned registration, reporting
// each to `rt`. The toast shows at once when the toast layer exists; a failure before it (the
// start sequence's first save) shows its toast at the next frame, once the layer is made.
[[nodiscard]] SaveData::FailureRegistration install(engine::Runtime& rt, SaveData& saveData);

}  // namespace SaveFailureNotice
