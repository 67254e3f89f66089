#pragma once
// Reading the sound sources' text tables: UTF-8 lines, fields separated by TABs (runs of TABs
// count as one, so columns can be aligned), blank lines and lines starting with '#' skipped.
// A malformed line stops the tool with a message naming the file and line.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace soundgen {

struct Row {
    int line = 0;
    std::vector<std::string> fields;
};

// A source error: what the tool prints before it stops ("file:line: what").
class SourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[nodiscard]] std::string readText(const std::filesystem::path& file);
[[nodiscard]] std::vector<Row> readTable(const std::filesystem::path& file);

// Field parsers that throw a SourceError naming `where` on a bad value.
[[nodiscard]] double number(const std::string& text, const std::string& where);
[[nodiscard]] std::vector<double> numberList(const std::string& text, const std::string& where);  // "0,4,7"; "-": none

}  // namespace soundgen
