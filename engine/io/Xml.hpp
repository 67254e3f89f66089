#pragma once
// Reading XML documents (pugixml behind this adapter). Only what the game reads of a document is
// offered: the root element's direct child elements in document order, each with its name and
// its own text (the text and CDATA sections directly inside it, joined; deeper elements and
// attributes are not looked at). The parser expands no external entities and loads nothing.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::io {

struct XmlElement {
    std::string name;
    std::string text;
};

// Nothing when the text is no well-formed XML document with a root element.
[[nodiscard]] std::optional<std::vector<XmlElement>> readRootChildren(std::string_view document);

}  // namespace engine::io
