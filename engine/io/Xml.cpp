/*
 * Copies names and text out of a temporary pugixml tree into strings the result owns, so nothing
 * returned refers to the tree.
 */
#include "engine/io/Xml.hpp"

#include <pugixml.hpp>

namespace engine::io {

std::optional<std::vector<XmlElement>> readRootChildren(std::string_view document) {
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed =
        doc.load_buffer(document.data(), document.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) return std::nullopt;
    const pugi::xml_node root = doc.document_element();
    if (!root) return std::nullopt;
    std::vector<XmlElement> out;
    for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        XmlElement e;
        e.name = child.name();
        // Only this element's own level is joined: x, then a child holding y, then z gives "xz".
        for (pugi::xml_node t = child.first_child(); t; t = t.next_sibling()) {
            if (t.type() == pugi::node_pcdata || t.type() == pugi::node_cdata) e.text += t.value();
        }
        out.push_back(std::move(e));
    }
    return out;
}

}  // namespace engine::io
