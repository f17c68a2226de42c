/*
 * Checks the XML form of Var in both directions: the exact text written, the values read back, and
 * the failures on either side. SampleTree gives a fixed tree for the exact-text, stream and file
 * tests, while random trees cover the round trip more widely. Failing calls run inside lambdas, so
 * that FailureOf can inspect one exception and FailureChain the whole nest of them. Trees are
 * compared with SameTree, and text is compared directly where the writer's layout matters.
 */
#include "VarTestSupport.h"

#include "nodus/base/Exceptions.h"
#include "nodus/conversion/Utf16.h"
#include "nodus/variant/ConversionVariant.h"
#include "nodus/variant/Var.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cstdint>
#include <limits>
#include <span>
#include <sstream>
#include <string>
#include <vector>

using namespace VarTest;

namespace {

// The messages of a failure and of the failures nested in it, outermost first.
std::vector<std::string> FailureChain(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& e) {
        // ToVar turns the exception and its nested causes into a list with one entry per level, so
        // the loop below needs no rethrowing of its own.
        const Var list = Nodus::Conversion::ToVar(e);
        std::vector<std::string> messages;
        for (std::int32_t i = 0; i < list.Count(); ++i) messages.push_back(list[i].ToString());
        return messages;
    }
    // A marker rather than an empty vector, so an action that unexpectedly succeeds shows up
    // clearly in a failed comparison.
    return {"<no failure>"};
}

// The keys go in as o, n, l, b, t but are expected in the text as b, l, n, o, t, so the output
// must not depend on the order of insertion.
Var SampleTree() {
    Var door = Var::CreateObject("Door");
    door.Add("open", Var(true));
    Var tree = Var::CreateTree();
    tree.Add("o", door);
    tree.Add("n", Var(5));
    tree.Add("l", Var::CreateList({Var(), Var("a <b> & \"c\""), Var(-1.5f)}));
    tree.Add("b", Var(Bytes{0x0a, 0xff}));
    tree.Add("t", Var(VarType::Tree));
    return tree;
}

TEST(VarXml, WritesOneElementPerNodeNamedByItsType) {
    // Children of a tree or object carry a Name and list items do not. Null has no Value, and the
    // closing bracket in the string stays unescaped while the opening one, the ampersand and the
    // quotes are escaped.
    const std::string expected = "<Tree>\n"
                                 "    <ByteArray Name=\"b\" Value=\"0aff\" />\n"
                                 "    <List Name=\"l\">\n"
                                 "        <Null />\n"
                                 "        <String Value=\"a &lt;b> &amp; &quot;c&quot;\" />\n"
                                 "        <Float Value=\"-1.5\" />\n"
                                 "    </List>\n"
                                 "    <Int Name=\"n\" Value=\"5\" />\n"
                                 "    <Object Name=\"o\" Type=\"Door\">\n"
                                 "        <Bool Name=\"open\" Value=\"True\" />\n"
                                 "    </Object>\n"
                                 "    <Type Name=\"t\" Value=\"Tree\" />\n"
                                 "</Tree>\n";
    EXPECT_EQ(Var::SaveToStringXml(SampleTree()), expected);
    EXPECT_EQ(Var::SaveToStringXml(Var::CreateObject("T")), "<Object Type=\"T\" />\n");
    EXPECT_TRUE(SameTree(SampleTree(), Var::LoadFromStringXml(expected)));
}

TEST(VarXml, FloatsKeepSevenDigits) {
    // One third as a float is about 0.33333334. Written with seven digits it becomes 0.3333333,
    // which parses to a neighbouring float, so the value read back differs from the original.
    const Var back = Var::LoadFromStringXml(Var::SaveToStringXml(Var::CreateTree("f", Var(1.0f / 3.0f))));
    EXPECT_EQ(back["f"].ToFloat(), 0.3333333f);
    EXPECT_NE(back["f"].ToFloat(), 1.0f / 3.0f);
}

TEST(VarXml, WriterRefusesWhatCannotBeReadBack) {
    // The string is built with an explicit length of 3, since construction from a plain literal
    // would stop at the embedded zero. The value 2 is tried both as a node's own type and as the
    // content of a Type node.
    const std::vector<Var> nodes = {Var(std::numeric_limits<float>::infinity()),
                                    Var(std::numeric_limits<float>::quiet_NaN()), Var(std::string("a\0b", 3)),
                                    Var(static_cast<VarType>(2), Bytes{}), Var(static_cast<VarType>(2))};
    for (const Var& node : nodes) {
        EXPECT_TRUE(FailureOf([&] { Var::SaveToStringXml(Var::CreateList({node})); }).Is<Nodus::Exception>())
            << Describe(node);
    }
    Var badKey = Var::CreateTree();
    badKey.Add(std::string("k\0", 2), Var());
    EXPECT_TRUE(FailureOf([&] { Var::SaveToStringXml(badKey); }).Is<Nodus::NotSupportedException>());
}

// XML 1.0 holds no control but tab, newline and carriage return (not even as a character reference), no
// surrogate, no U+FFFE or U+FFFF and no byte outside UTF-8: each fails the writer, in a text, a key or a
// type name, as U+0000 does. The characters next to them are written.
TEST(VarXml, WriterRefusesCharactersXmlCannotHold) {
    struct Case {
        std::string text;
        const char* message;
        // Values and type names are UTF-16 already: their malformed bytes became U+FFFD.
        bool onlyKey = false;
    };
    const Case cases[] = {
        {"a\x01", "U+0001"},
        {"\x08", "U+0008"},
        {"\x0b", "U+000B"},
        {"\x1f z", "U+001F"},
        {Nodus::Conversion::ToUtf8(u"\xd800"), "U+D800"},
        {Nodus::Conversion::ToUtf8(u"k\xdfff"), "U+DFFF"},
        {"\xef\xbf\xbe", "U+FFFE"},
        {"\xef\xbf\xbf", "U+FFFF"},
        {"\xff", "not UTF-8", true},
        {"k\xc3", "not UTF-8", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Nodus::Conversion::ByteArrayToHexString(Bytes(c.text.begin(), c.text.end())));
        Var key = Var::CreateTree();
        key.Add(c.text, Var(1));
        // The tree with the bad key must stay first: the loop below takes a prefix of this array,
        // one holder when onlyKey is set and all three otherwise.
        const Var holders[] = {key, Var::CreateList({Var(c.text)}),
                               Var::CreateList({Var::CreateObject("T" + c.text)})};
        for (const Var& holder : std::span(holders, c.onlyKey ? 1 : 3)) {
            const Failure failure = FailureOf([&] { Var::SaveToStringXml(holder); });
            EXPECT_TRUE(failure.Is<Nodus::NotSupportedException>()) << failure.mMessage;
            EXPECT_NE(failure.mMessage.find(c.message), std::string::npos) << failure.mMessage;
        }
    }
    const std::string edges = "\xed\x9f\xbf\xee\x80\x80\xef\xbf\xbd\xf0\x90\x80\x80";
    Var tree = Var::CreateTree();
    // A conforming XML parser turns a raw tab or newline inside an attribute into a space, so this
    // value survives only if the writer emits such characters as references.
    tree.Add(edges, Var("\t\n\r " + edges));
    tree.Add("o", Var::CreateObject(edges));
    EXPECT_TRUE(SameTree(tree, Var::LoadFromStringXml(Var::SaveToStringXml(tree))));
}

TEST(VarXml, ReadFailuresNameTheirNodesOutermostFirst) {
    struct Case {
        std::string text;
        std::vector<std::string> messages;
    };
    // Each named node adds its own "node name" level around the failure below it, so a bad Bool at
    // a/b yields a, then b, then the cause. A duplicate key is reported under the name of the
    // second node. The processing instruction gets past the type lookup because its name is Int,
    // and then fails for having no attributes.
    const std::vector<Case> cases = {
        {"<List><!-- c --><Int Value=\"1\"/></List>", {"invalid xml format type:#comment not determined"}},
        {"<List>text</List>", {"invalid xml format type:#text not determined"}},
        {"<List><?Int x?></List>", {"invalid xml format. no attributes"}},
        {"<Foo/>", {"invalid xml format type:Foo not determined"}},
        {"<int Value=\"1\"/>", {"invalid xml format type:int not determined"}},
        {"<Object/>", {"invalid xml format. Type attribute missing"}},
        {"<Tree><Int Value=\"1\"/></Tree>", {"invalid xml format. Name attribute missing"}},
        {"<Tree><Int Name=\"n\"/></Tree>", {"node name: n", "invalid xml format. Value attribute missing"}},
        {"<Tree><Tree Name=\"a\"><Bool Name=\"b\" Value=\"maybe\"/></Tree></Tree>",
         {"node name: a", "node name: b", "String 'maybe' was not recognized as a valid Boolean."}},
        {"<Tree><Int Name=\"a\" Value=\"1\"/><Int Name=\"a\" Value=\"2\"/></Tree>",
         {"node name: a", "An item with the same key has already been added. Key: a"}},
        {"<ByteArray Value=\"abc\"/>",
         {"cannot convert type: string to type: ByteArray", "Cannot convert: abc to type: byte[]."}},
        {"<ByteArray Value=\"0g\"/>",
         {"cannot convert type: string to type: ByteArray", "Cannot convert: 0g to type: byte[]."}},
        {"<Type Value=\"bool\"/>", {"cannot convert: boolto type: VarType"}},
        {"<Object Type=\" \"/>", {"Value cannot be null. (Parameter 'type')"}},
        {"", {"invalid xml format"}},
        {"<!-- nothing else -->", {"invalid xml format"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FailureChain([&] { Var::LoadFromStringXml(c.text); }), c.messages) << c.text;
    EXPECT_TRUE(FailureOf([&] { Var::LoadFromStringXml("<Tree>"); }).Is<Nodus::FormatException>());
}

TEST(VarXml, OnlyElementsCountInsideATree) {
    // The comment and loose text are skipped here, although the same content inside a List is an
    // error. Child elements of a scalar are ignored, as is the Value of a Null.
    const Var tree = Var::LoadFromStringXml("<Tree><!-- c --> text <Int Name=\"a\" Value=\"1\"><Junk/></Int>"
                                            "<Null Name=\"z\" Value=\"ignored\"><Junk/></Null></Tree>");
    ASSERT_EQ(tree.Count(), 2);
    EXPECT_EQ(tree["a"].ToInt(), 1);
    EXPECT_TRUE(tree["z"].IsNull());
}

TEST(VarXml, NestingIsBounded) {
    auto nested = [](int lists) {
        std::string text;
        for (int i = 0; i < lists; ++i) text += "<List>";
        for (int i = 0; i < lists; ++i) text += "</List>";
        return text;
    };
    // Exactly MaxDepth levels must still load, save and clone; one more is refused below.
    const Var deepest = Var::LoadFromStringXml(nested(Var::MaxDepth));
    EXPECT_EQ(Var::SaveToStringXml(deepest).size(), Var::SaveToStringXml(Var::Clone(deepest)).size());
    // The first count tests the exact boundary. The second is large enough that unbounded
    // recursion could exhaust the stack, so the limit has to act while reading.
    for (const int lists : {Var::MaxDepth + 1, 200000}) {
        EXPECT_TRUE(
            FailureOf([&] { Var::LoadFromStringXml(nested(lists)); }).Is<Nodus::IndexOutOfRangeException>())
            << lists;
    }
    // Wrapping the deepest list makes MaxDepth + 1 levels. Building it must succeed, as the call
    // is outside FailureOf; the refusal is expected from the writer.
    Var tooDeep = Var::CreateList({deepest});
    EXPECT_TRUE(FailureOf([&] { Var::SaveToStringXml(tooDeep); }).Is<Nodus::IndexOutOfRangeException>());
}

TEST(VarXml, DocumentModelAndStreams) {
    pugi::xml_document doc;
    doc.load_string("<Int Value=\"7\"/>");
    const Var parent = Var::CreateTree();
    // The node read reports the given tree as its parent, even though the element has no Name to
    // serve as a key in it.
    const Var read = Var::LoadFromXml(doc.document_element(), parent);
    EXPECT_EQ(read.ToInt(), 7);
    EXPECT_EQ(read.Parent(), parent);

    pugi::xml_document out;
    // The caller creates the root element, and SaveToXml puts the tree's children straight into
    // it, so the first child is already the entry k.
    pugi::xml_node holder = out.append_child("Tree");
    Var::SaveToXml(out, holder, Var::CreateTree("k", Var(1)));
    EXPECT_EQ(std::string(holder.first_child().attribute("Name").value()), "k");

    std::stringstream stream;
    Var::SaveToStreamXml(stream, SampleTree());
    // rfind with position 0 matches only at the start, making this a prefix test. The stream form
    // opens with an XML declaration, which the string form does not have.
    EXPECT_EQ(stream.str().rfind("<?xml", 0), 0u) << stream.str();
    EXPECT_TRUE(SameTree(SampleTree(), Var::LoadFromStreamXml(stream)));
    std::stringstream empty;
    EXPECT_EQ(FailureOf([&] { Var::LoadFromStreamXml(empty); }).mMessage, "invalid xml format");
}

TEST(VarXml, RandomTreesRoundTrip) {
    // Writing keeps seven digits of a float and refuses some characters, so this round trip can
    // hold only for trees whose values survive both.
    TreeShape shape;
    shape.mShortFloats = true;
    shape.mTextual = true;
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        const Var tree = RandomTrees(seed, shape).Tree();
        const std::string text = Var::SaveToStringXml(tree);
        const Var back = Var::LoadFromStringXml(text);
        ASSERT_TRUE(SameTree(tree, back)) << "seed " << seed << "\n" << text;
        // Saving the tree that was read must give the same text again, which also catches
        // differences in order or formatting that SameTree might not report.
        EXPECT_EQ(Var::SaveToStringXml(back), text);
    }
}

class VarXmlFiles : public VarFileTest {};

TEST_F(VarXmlFiles, AWholeDocumentIsReadFromAFile) {
    const auto path = PathOf("tree.xml");
    // The NaN comes after a valid item, so the refusal must also happen when part of the list has
    // already been visited.
    const Var unwritable = Var::CreateList({Var(1), Var(std::numeric_limits<float>::quiet_NaN())});
    EXPECT_TRUE(FailureOf([&] { Var::SaveToStringXml(unwritable); }).Is<Nodus::NotSupportedException>());

    WriteRaw(path, Var::SaveToStringXml(SampleTree()));
    EXPECT_TRUE(SameTree(SampleTree(), Var::LoadFromFileXml(path)));
    WriteRaw(path, "<!-- no root -->");
    // The expected message ends with a space, unlike the one for strings and streams; the
    // comparison is exact, so the space matters.
    EXPECT_EQ(FailureOf([&] { Var::LoadFromFileXml(path); }).mMessage, "invalid xml format ");
    // A file that cannot be found is an IOException, distinct from the format failure for a file
    // without a root element.
    EXPECT_TRUE(FailureOf([&] { Var::LoadFromFileXml(PathOf("missing.xml")); }).Is<Nodus::IOException>());
}

} // namespace
