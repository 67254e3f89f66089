#pragma once
// Reading the native extension's answers (the LudaraMessage layout: value k is message[k - 1];
// 2 the call's name, 3 the status "SUCCESS" / "ERROR" or the first value, 4 on the values).
#include <optional>
#include <string>

#include "engine/services/NativeExtension.hpp"

namespace Ludara {

// Value k as text: a text as it is, a number in its shortest form ("3", "2.5"), anything else "".
[[nodiscard]] std::string textAt(const engine::services::NativeMessage& m, std::size_t k);
// Value k as a number: a number, or a text that is a whole decimal number; else nothing.
[[nodiscard]] std::optional<double> numberAt(const engine::services::NativeMessage& m, std::size_t k);
// The method name (value 2) and the status (value 3).
[[nodiscard]] std::string methodOf(const engine::services::NativeMessage& m);
[[nodiscard]] bool isSuccess(const engine::services::NativeMessage& m);
[[nodiscard]] bool isError(const engine::services::NativeMessage& m);
// A number or numeric text value as a number, else 0 (flags such as isSelf).
[[nodiscard]] double flagAt(const engine::services::NativeMessage& m, std::size_t k);

// A native answer that answers at once, as a number (nothing when it is none).
[[nodiscard]] std::optional<double> numberOf(const engine::services::NativeValue& v);

}  // namespace Ludara
