/*
 * Turns a content file into rows of tab-separated fields, or into one error text. read() checks
 * that the file exists and is not too large, loads it whole and hands the text to parse(), which
 * stops at the first line that is not valid UTF-8. Each row keeps its line number, so a later
 * check can name the place through errorAt().
 */
#include "Script/Model/ContentFile.hpp"

#include <fstream>
#include <iterator>

#include "Script/Model/ContentRules.hpp"

namespace ContentFile {

std::string Table::errorAt(const Row& row, const std::string& message) const {
    return file + ":" + std::to_string(row.line) + ": " + message;
}

std::string Table::error(const std::string& message) const { return file + ": " + message; }

std::variant<Table, std::string> read(const std::filesystem::path& file) {
    const std::string name = file.string();
    // With an error_code these calls report failure through ec instead of throwing, so it comes
    // back as text.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return name + ": missing (the game's content file is not there)";
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) return name + ": cannot be read";
    if (size > MAX_BYTES) return name + ": larger than " + std::to_string(MAX_BYTES) + " bytes";
    std::ifstream in(file, std::ios::binary);
    if (!in) return name + ": cannot be read";
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return name + ": cannot be read";
    return parse(name, text);
}

std::variant<Table, std::string> parse(const std::string& file, const std::string& text) {
    Table table;
    table.file = file;
    std::size_t start = 0;
    int line = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string content = text.substr(start, end - start);
        // After an unterminated last line this passes the end and stops the loop; a final line
        // feed adds no extra line.
        start = end + 1;
        ++line;
        if (!content.empty() && content.back() == '\r') content.pop_back();
        // Runs before the comment test, so a bad byte in a "#" line also fails the table.
        if (!ContentRules::decode(content)) return file + ":" + std::to_string(line) + ": not valid UTF-8 text";
        if (content.empty() || content.front() == '#') continue;
        Row row;
        row.line = line;
        std::size_t from = 0;
        // Empty fields are kept: "7", TAB, TAB, "x" gives the three fields "7", "" and "x".
        while (true) {
            const std::size_t tab = content.find('\t', from);
            row.fields.push_back(content.substr(from, tab == std::string::npos ? std::string::npos : tab - from));
            if (tab == std::string::npos) break;
            from = tab + 1;
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

}  // namespace ContentFile
