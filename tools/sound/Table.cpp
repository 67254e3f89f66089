/*
 * Turns a source text into rows of string fields, and single fields into checked numbers; failures
 * leave as SourceError, so callers get complete results or none.
 */
#include "tools/sound/Table.hpp"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace soundgen {

std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw SourceError(file.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<Row> readTable(const std::filesystem::path& file) {
    std::istringstream in(readText(file));
    std::vector<Row> rows;
    std::string line;
    // Skipped lines are counted too, so a row's number matches the file.
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        Row row{number, {}};
        std::size_t start = 0;
        while (start < line.size()) {
            // Without the clamp, npos + 1 would wrap to 0 and the last field would repeat forever.
            const std::size_t end = std::min(line.find('\t', start), line.size());
            if (end > start) row.fields.push_back(line.substr(start, end - start));
            start = end + 1;
        }
        if (!row.fields.empty()) rows.push_back(std::move(row));
    }
    return rows;
}

double number(const std::string& text, const std::string& where) {
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // The end check rejects "3x", errno catches overflow, and isfinite refuses "inf" and "nan",
    // which strtod accepts.
    if (text.empty() || end != text.c_str() + text.size() || errno != 0 || !std::isfinite(value))
        throw SourceError(where + ": \"" + text + "\" is not a number");
    return value;
}

std::vector<double> numberList(const std::string& text, const std::string& where) {
    std::vector<double> out;
    if (text == "-") return out;
    std::size_t start = 0;
    // With <=, the trailing comma in "0,4," gives an empty item at start 4, which number()
    // rejects; empty text throws likewise.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(',', start), text.size());
        out.push_back(number(text.substr(start, end - start), where));
        start = end + 1;
    }
    return out;
}

}  // namespace soundgen
