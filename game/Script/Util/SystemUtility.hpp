#pragma once
// SystemUtility: the build's switches, the frame-rate factor, the platform tests, the exit call,
// the text helpers and the rival ladder's target relief. (The back-key and resume handler stacks
// belong to the Session.)
//
// The platform and frame-rate answers read the active runtime's settings (fixed for a run), so
// every call needs an active runtime.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>


namespace SystemUtility {

// Build switch of the debug paths (CMake option ZANDORU_DEBUG_MODE, off by default); false keeps
// every debug path off: the main menu then shows no debug button.
#ifdef ZANDORU_DEBUG_MODE
inline constexpr bool DEBUG_MODE = true;
#else
inline constexpr bool DEBUG_MODE = false;
#endif
// Build switch of the optional store-rating plug-in (not used).
inline constexpr bool USE_LIBRARY = false;

// The frame-rate factor: the configured frame rate / 30 (1 at 30 fps, 2 at 60). Only the amounts
// that name it are scaled by it.
[[nodiscard]] double FPS_C();

// The platform the game believes it runs on (the runtime's platform setting).
[[nodiscard]] bool isAndroid();
[[nodiscard]] bool isIOS();
[[nodiscard]] bool isSimulator();

// Ends the application in order: asks the runtime's loop to stop after the current frame, so the
// exit event still runs (once) before the loop ends.
void exit();

// A whole number with "," between groups of three digits: 15120000 → "15,120,000", 999 → "999";
// a negative number comes back as its plain decimal text.
[[nodiscard]] std::string separeteNumberWithComma(long long n);  // "separete": the module's name, kept

// Vertical writing: one piece per character of the text, each followed by "\n". Each piece starts
// at the next character and holds n / 3 + 1 characters (the only caller passes n = 2: one
// character per line; a negative n gives empty pieces). The text is read as UTF-8 code points;
// a byte that is not part of a valid sequence counts as one character. The empty text gives "".
[[nodiscard]] std::string separeteTextWithBr(std::string_view text, int n);

// 1 + the number of occurrences of the separator, each search resuming one byte after the
// previous hit (so overlapping occurrences count).
[[nodiscard]] int lineNum(std::string_view text, std::string_view separator);

// The pieces between occurrences of the separator (which must not be empty): a text without it
// gives one piece, the empty text gives one empty piece, and adjacent separators or one at the
// end give empty pieces.
[[nodiscard]] std::vector<std::string> split(std::string_view text, std::string_view separator);

// Target relief after `tries` races lost in a row against the current rival: the percentage p
// (0 up to 4 tries, 2.5 × ceil(tries / 5) from 5 to 100, 50 above), or, with a score given,
// score − score × p / 100 (not rounded).
[[nodiscard]] double reScore(int tries);
[[nodiscard]] double reScore(int tries, double score);

}  // namespace SystemUtility
