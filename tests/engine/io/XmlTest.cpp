// The XML adapter: the root's direct children with their own text.
#include <gtest/gtest.h>

#include "engine/io/Xml.hpp"

namespace {

// Parses small literal documents and checks that the root's children come back as a flat list,
// repeated names included.
TEST(Xml, RootChildrenInOrderWithTheirOwnText) {
    const auto children = engine::io::readRootChildren(R"(<?xml version="1.0"?>
<anything a="1">
  <version>5</version>
  <sheet><![CDATA[{"a":"<b>"}]]></sheet>
  <outer attr="x">text<inner>deeper</inner> more</outer>
  <!-- a comment -->
  <version>6</version>
  <empty/>
</anything>)");
    ASSERT_TRUE(children);
    ASSERT_EQ(children->size(), 5u);
    EXPECT_EQ((*children)[0].name, "version");
    EXPECT_EQ((*children)[0].text, "5");
    // CDATA arrives verbatim, so `<b>` inside it is not taken for an element.
    EXPECT_EQ((*children)[1].text, R"({"a":"<b>"})");
    // The pieces around `<inner>` are joined, "text" and " more", while the nested "deeper" is
    // left out.
    EXPECT_EQ((*children)[2].text, "text more");
    EXPECT_EQ((*children)[3].text, "6");
    EXPECT_EQ((*children)[4].text, "");
}

TEST(Xml, MalformedOrEmptyDocumentsGiveNothing) {
    // The last case has a declaration but no root element.
    for (const char* bad : {"", "not xml", "<a><b></a>", "<?xml version=\"1.0\"?>"})
        EXPECT_FALSE(engine::io::readRootChildren(bad)) << bad;
}

}  // namespace
