#pragma once
// The desktop stand-in's local ranking board: the file LOCAL_BOARD_FILE in the documents
// directory holds, per board name, the rows a ranking list answers with, so a person playing in
// the window sees their own scores come back. A submitted score becomes (or raises) the player's
// own row; rows added to the file by hand (other players) are answered too. Rows are answered by
// score, highest first, with ranks 1, 2, ...
//
// The file is outside input: a file that is too large, not a JSON object, or rows of the wrong
// kinds read as an empty board (bad rows are skipped). It is written atomically (writeFileAtomic).
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class DesktopRankingBoard {
public:
    static constexpr const char* LOCAL_BOARD_FILE = "ranking_board.json";
    static constexpr const char* SELF_ID = "desktop_player";

    struct Row {
        std::string friendId;
        std::string friendName;
        double score = 0;
        std::string option;
        bool isSelf = false;
    };

    explicit DesktopRankingBoard(std::filesystem::path documentsDir);

    // The rows of a board, highest score first.
    [[nodiscard]] std::vector<Row> rows(const std::string& board) const;
    // Records the player's score (kept when higher than their row's) under `name`.
    void submit(const std::string& board, double score, const std::string& option, const std::string& name);

private:
    std::filesystem::path m_file;
};
