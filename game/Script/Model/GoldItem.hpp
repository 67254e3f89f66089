#pragma once
// GoldItem: the seven rewards that breaking the golden clay pot can give (the clay-pot event
// dialog draws from rows 2-7), each with its label from the text table and its picture.
// init() builds the rows (the loading scene, once per launch; again it reads the text table
// anew); rows are handed out as copies.
#include <optional>
#include <string>

namespace GoldItem {

struct Row {
    std::optional<std::string> name;  // text-table entry "label_golddonabe_item_" + row; absent without one
    std::string imagename;            // picture in the image folder
};

void init();
// 7.
[[nodiscard]] int size();
// Row 1 to 7; nothing for any other value or before init().
[[nodiscard]] std::optional<Row> getData(double row);

}  // namespace GoldItem
