/*
 * These tests parse short XML texts with XmlDocument and check the node tree, the text gathered
 * from it and the messages for broken input. Parse comes first; the nodes are then reached from
 * the document by first node, root element, children and siblings.
 */
#include <gtest/gtest.h>

#include "platform/content/XmlDocument.h"

namespace sb {
namespace {

TEST(Xml, WalksElementsAndInnerTexts) {
    XmlDocument doc;
    ASSERT_TRUE(
        doc.Parse("<lang>\n"
                  "  <start>Начать</start>\n"
                  "  <!-- a note for translators -->\n"
                  "  <story7>Part <b>bold</b> and <![CDATA[<raw>]]></story7>\n"
                  "  <empty/>\n"
                  "</lang>"));
    XmlNode root = doc.FirstNode();
    ASSERT_TRUE(root.IsElement());
    EXPECT_EQ(root.Name(), "lang");

    // The line breaks and indents between the elements give no nodes of their own, so the root has
    // four children: three elements and the comment.
    std::vector<std::pair<std::string, std::string>> entries;
    for (const XmlNode& child : root.ChildNodes()) {
        entries.emplace_back(child.Name(), child.InnerText());
    }
    // The comment is a node of its own (nameless) and adds no text anywhere.
    std::vector<std::pair<std::string, std::string>> expected = {{"start", "Начать"},
                                                                 {"", " a note for translators "},
                                                                 {"story7", "Part bold and <raw>"},
                                                                 {"empty", ""}};
    ASSERT_EQ(entries.size(), expected.size());
    EXPECT_EQ(entries[0], expected[0]);
    EXPECT_EQ(root.ChildNodes()[1].kind(), XmlNode::Kind::Comment);
    EXPECT_EQ(entries[2], expected[2]);
    EXPECT_EQ(entries[3], expected[3]);
    // The root's text joins that of its elements with nothing in between, and the comment is left
    // out. Spaces inside mixed text stay, as after "Part", and the CDATA content is taken
    // literally, so <raw> isn't read as a tag.
    EXPECT_EQ(root.InnerText(), "НачатьPart bold and <raw>");
}

TEST(Xml, KeepsWhatStandsBeforeTheRootElement) {
    XmlDocument doc;
    ASSERT_TRUE(doc.Parse("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<lang><a>x</a></lang>"));
    // The first node needn't be the root element: here it is the declaration, so code that wants
    // <lang> has to use RootElement or step to the next sibling.
    EXPECT_EQ(doc.FirstNode().kind(), XmlNode::Kind::Declaration);
    EXPECT_EQ(doc.FirstNode().Name(), "");
    EXPECT_EQ(doc.RootElement().Name(), "lang");
    EXPECT_EQ(doc.FirstNode().NextSibling().Name(), "lang");
}

TEST(Xml, MalformedTextTellsWhereItBreaks) {
    struct Case {
        const char* text;
        const char* where;
    };
    const Case cases[] = {
        {"<lang>\n<a>one</a>\n<b>two</c>\n</lang>", "line 3"},
        {"<lang><a>unclosed</lang>", "line 1"},
        {"", "offset 0"},
        {"<lang>\n\n  <a x=>bad attribute</a></lang>", "line 3"},
    };
    for (const Case& c : cases) {
        XmlDocument doc;
        std::string error;
        EXPECT_FALSE(doc.Parse(c.text, &error)) << c.text;
        EXPECT_NE(error.find(c.where), std::string::npos) << c.text << " -> " << error;
        EXPECT_NE(error.find("at offset"), std::string::npos) << error;
        // A failed parse leaves no partial tree: the first node tests as false.
        EXPECT_FALSE(doc.FirstNode());
    }
}

}  // namespace
}  // namespace sb
