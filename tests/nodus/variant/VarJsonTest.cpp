/*
 * Checks how Var trees turn into JSON text or into a nlohmann document model, and how both turn
 * back into trees. Many cases build a tree, save it with SaveToStringJson or SaveToJson, load the
 * result and compare it through SameTree or by raw bits. Others feed hand-written texts to the
 * loader, or trees without a JSON form to the writers, and look at the exception type or message
 * that FailureOf kept. Text and model are checked side by side because the two writers must give
 * the same output and refuse the same trees.
 */
#include "VarTestSupport.h"

#include "nodus/base/Exceptions.h"
#include "nodus/conversion/Utf16.h"
#include "nodus/variant/Var.h"
#include "nodus/variant/VariantExceptions.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace VarTest;

namespace {

// Comparing bit patterns tells -0.0f from 0.0f, which are equal under the float comparison.
std::uint32_t BitsOf(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

TEST(VarJson, ReadsEveryJsonKind) {
    // The spelling of a number picks its kind: 1 becomes an Int, while 1.0 and -2.5e1 become
    // Floats because of the point or the exponent.
    const Var tree =
        Var::LoadFromStringJson(R"({"c": [true, "x", null], "a": 1, "b": 1.0, "d": {"e": -2.5e1}})");
    EXPECT_FALSE(tree.Parent());
    EXPECT_TRUE(tree.IsTree());
    EXPECT_TRUE(tree["a"].IsInt());
    EXPECT_EQ(tree["a"].ToInt(), 1);
    EXPECT_TRUE(tree["b"].IsFloat());
    EXPECT_EQ(tree["b"].ToFloat(), 1.0f);
    const Var c = tree["c"];
    ASSERT_EQ(c.Count(), 3);
    EXPECT_TRUE(c[0].ToBool());
    EXPECT_EQ(c[1].ToString(), "x");
    EXPECT_TRUE(c[2].IsNull());
    EXPECT_EQ(c.Parent(), tree);
    // A dot in the key steps into a child, so this reads e inside the tree under d, and -2.5e1 is
    // -25.
    EXPECT_EQ(tree["d.e"].ToFloat(), -25.0f);
}

TEST(VarJson, WritesIndentedTextInKeyOrder) {
    // The keys go in as b, B, a, 9, _ and must come out as _, 9, a, b, B. That is neither
    // insertion order nor byte order, which would put 9 and B before the underscore.
    Var tree = Var::CreateTree();
    tree.Add("b", Var::CreateList({Var(1), Var(1.0f), Var(), Var::CreateList(), Var::CreateTree()}));
    tree.Add("B", Var(false));
    tree.Add("a", Var::CreateTree("z", Var("q\"\\")));
    tree.Add("9", Var(-3));
    tree.Add("_", Var(0.5f));
    // The whole float keeps its ".0", since a bare 1 would load as an Int. Empty containers stay
    // on one line.
    const std::string expected = "{\n"
                                 "    \"_\": 0.5,\n"
                                 "    \"9\": -3,\n"
                                 "    \"a\": {\n"
                                 "        \"z\": \"q\\\"\\\\\"\n"
                                 "    },\n"
                                 "    \"b\": [\n"
                                 "        1,\n"
                                 "        1.0,\n"
                                 "        null,\n"
                                 "        [],\n"
                                 "        {}\n"
                                 "    ],\n"
                                 "    \"B\": false\n"
                                 "}";
    EXPECT_EQ(Var::SaveToStringJson(tree), expected);
    // Ties the text writer to the layout nlohmann produces with an indent of four spaces.
    EXPECT_EQ(Var::SaveToJson(tree).dump(4), expected);
}

TEST(VarJson, FloatsReadBackAsTheSameFloat) {
    // Covers values with no short decimal form, a negative zero, magnitudes usually written with
    // an exponent, and both ends of the float range down to the smallest denormal.
    const std::vector<float> values = {0.1f,
                                       1.0f / 3.0f,
                                       1.0f,
                                       -0.0f,
                                       1e20f,
                                       1e-7f,
                                       123456789.0f,
                                       std::numeric_limits<float>::max(),
                                       std::numeric_limits<float>::lowest(),
                                       std::numeric_limits<float>::min(),
                                       std::numeric_limits<float>::denorm_min()};
    for (const float value : values) {
        const Var tree = Var::CreateTree("f", Var(value));
        const Var fromText = Var::LoadFromStringJson(Var::SaveToStringJson(tree));
        // Whole values such as 1.0f or 1e20f would come back as an Int, or overflow one, if they
        // were written without a point or exponent.
        ASSERT_TRUE(fromText["f"].IsFloat()) << value;
        EXPECT_EQ(BitsOf(fromText["f"].ToFloat()), BitsOf(value)) << value;
        // The model's own dump takes a different route to decimal digits than the text writer, so
        // it has to prove separately that no bits are lost.
        const Var fromModel = Var::LoadFromStringJson(Var::SaveToJson(tree).dump());
        EXPECT_EQ(BitsOf(fromModel["f"].ToFloat()), BitsOf(value)) << value;
    }
}

TEST(VarJson, NumbersAtTheEdgesOfTheirKinds) {
    // The expected data is kept as 32 raw bits so that Int and Float cases fit one table; an Int
    // is its two's complement, so -2147483648 is 0x80000000.
    struct Case {
        std::string number;
        VarType type;
        std::uint32_t bits;
    };
    // "-0" is an Int and loses its sign, while -1e-50 is a Float that rounds to zero and keeps it.
    // 3.40282356e38 lies slightly above the largest float but less than half a step away, so it
    // rounds down to it. 1e-45 is nearer to the smallest denormal, about 1.4e-45, than to zero.
    const std::vector<Case> read = {
        {"2147483647", VarType::Int, 0x7fffffff},
        {"-2147483648", VarType::Int, 0x80000000},
        {"0", VarType::Int, 0},
        {"-0", VarType::Int, 0},
        {"1E2", VarType::Float, BitsOf(100.0f)},
        {"3.40282356e38", VarType::Float, BitsOf(std::numeric_limits<float>::max())},
        {"1e-50", VarType::Float, BitsOf(0.0f)},
        {"-1e-50", VarType::Float, BitsOf(-0.0f)},
        {"1e-45", VarType::Float, BitsOf(std::numeric_limits<float>::denorm_min())},
        {"0.30000001192092896", VarType::Float, BitsOf(0.3f)},
    };
    for (const auto& c : read) {
        const Var v = Var::LoadFromStringJson("{\"n\": " + c.number + "}")["n"];
        EXPECT_EQ(v.Type(), c.type) << c.number;
        EXPECT_EQ(Nodus::Conversion::ToUInt32(v.Data()), c.bits) << c.number;
    }
    // An integer that does not fit 32 bits must fail and not slide over to Float:
    // 99999999999999999999999 is about 1e23, which a float could hold approximately. 3.4028236e38
    // is just past the halfway point above the largest float, so unlike 3.40282356e38 it can't
    // round back into range.
    const std::vector<std::string> overflow = {"2147483648",
                                               "-2147483649",
                                               "18446744073709551615",
                                               "99999999999999999999999",
                                               "-99999999999999999999999",
                                               "1e39",
                                               "3.4028236e38",
                                               "-3.5e38"};
    for (const auto& number : overflow) {
        EXPECT_TRUE(FailureOf([&] {
                        Var::LoadFromStringJson("{\"n\": " + number + "}");
                    }).Is<Nodus::OverflowException>())
            << number;
    }
}

TEST(VarJson, RefusesTextsItCannotRead) {
    using Check = std::function<bool(const Failure&)>;
    // Malformed texts and texts whose root is not an object share this one exception type; only
    // the repeated key has a type of its own.
    const Check format = [](const Failure& f) { return f.Is<Nodus::FormatException>(); };
    const std::vector<std::pair<std::string, Check>> cases = {
        {"[1, 2]", format},
        {"5", format},
        {"\"text\"", format},
        {"", format},
        {"{", format},
        {"{\"a\": 1} {}", format},
        {"{\"a\": 1,}", format},
        {"{\"a\": 1e400}", format},
        {"{\"a\": \"\xff\"}", format},
        {"{\"a\": \"\\ud800\"}", format},
        {"{'a': 1}", format},
        {"{\"a\": 1, \"a\": 2}", [](const Failure& f) { return f.Is<Nodus::DuplicateKeyException>(); }},
    };
    for (const auto& [text, kind] : cases) {
        const Failure failure = FailureOf([&] { Var::LoadFromStringJson(text); });
        EXPECT_TRUE(kind(failure)) << text << ": " << failure.mMessage;
    }
}

TEST(VarJson, NestingIsBounded) {
    // Builds an object whose key a holds the given number of arrays inside each other; nested(2)
    // is {"a": [[]]}.
    auto nested = [](int arrays) {
        return "{\"a\": " + std::string(arrays, '[') + std::string(arrays, ']') + "}";
    };
    // The root object counts as a level too, so MaxDepth - 1 arrays make exactly MaxDepth nested
    // containers, the deepest text accepted.
    const Var deepest = Var::LoadFromStringJson(nested(Var::MaxDepth - 1));
    EXPECT_TRUE(deepest["a"].IsList());
    EXPECT_EQ(Var::LoadFromStringJson(Var::SaveToStringJson(deepest)).Count(), 1);
    // One level too many and a huge depth must end in the same exception. The huge one would put a
    // reader at risk of exhausting the stack if it recursed before checking the depth.
    for (const int arrays : {Var::MaxDepth, 200000}) {
        EXPECT_TRUE(
            FailureOf([&] { Var::LoadFromStringJson(nested(arrays)); }).Is<Nodus::IndexOutOfRangeException>())
            << arrays;
    }
    // Built in memory because the loader would refuse it: the root, the outer list and the
    // MaxDepth - 1 cloned lists make MaxDepth + 1 levels. Both writers must apply the limit on
    // their own.
    Var tooDeep = Var::CreateTree("a", Var::CreateList());
    tooDeep["a"].Add(Var::Clone(deepest["a"]));
    EXPECT_TRUE(FailureOf([&] { Var::SaveToStringJson(tooDeep); }).Is<Nodus::IndexOutOfRangeException>());
    EXPECT_TRUE(FailureOf([&] { Var::SaveToJson(tooDeep); }).Is<Nodus::IndexOutOfRangeException>());
}

TEST(VarJson, KindsWithoutAJsonFormFailTheWholeConversion) {
    struct Case {
        Var node;
        std::string message;
    };
    // VarType value 2 has no name, so its message shows the number. The message for a non-finite
    // float spells out which value it was, which is why NaN and -Infinity have separate rows.
    const std::vector<Case> cases = {
        {Var(Bytes{1}), "unsupported functionality: conversion to json node for type: ByteArray"},
        {Var(VarType::Int), "unsupported functionality: conversion to json node for type: Type"},
        {Var::CreateObject("T"), "unsupported functionality: conversion to json node for type: Object"},
        {Var(static_cast<VarType>(2), {}), "unsupported functionality: conversion to json node for type: 2"},
        {Var(std::numeric_limits<float>::quiet_NaN()), "a float that is not finite has no json form: NaN"},
        {Var(-std::numeric_limits<float>::infinity()),
         "a float that is not finite has no json form: -Infinity"},
    };
    for (const auto& c : cases) {
        // The bad node sits two levels down and after a writable value, so its failure has to
        // reach the caller instead of leaving a partial result.
        Var tree = Var::CreateTree("a", Var::CreateList({Var(1), c.node}));
        EXPECT_EQ(FailureOf([&] { Var::SaveToStringJson(tree); }).mMessage, c.message);
        EXPECT_EQ(FailureOf([&] { Var::SaveToJson(tree); }).mMessage, c.message);
    }
}

TEST(VarJson, TextsRoundTripWithTheirEscapes) {
    // The explicit lengths matter where a text has a zero byte: "nul\0in" is 6 bytes, but would
    // end after "nul" if built from the bare literal. The last entry is one character outside the
    // basic plane, which takes a surrogate pair in UTF-16.
    const std::vector<std::string> texts = {"",
                                            "plain",
                                            "q\"b\\s/",
                                            "\n\r\t\b\f",
                                            std::string("\x01\x1f\x7f", 3),
                                            std::string("nul\0in", 6),
                                            "\xd0\xba\xd0\xbb\xd1\x8e\xd1\x87",
                                            "\xf0\x9f\x98\x80"};
    for (const std::string& text : texts) {
        Var tree = Var::CreateTree();
        // The same text serves as key and as value, so escaping is tested in both places,
        // including the empty key.
        tree.Add(text, Var(text));
        const Var back = Var::LoadFromStringJson(Var::SaveToStringJson(tree));
        EXPECT_TRUE(SameTree(tree, back)) << text;
    }
}

// JSON readers refuse a lone surrogate, escaped or not, and a key's bytes that are not UTF-8 would read back
// as U+FFFD: both writers refuse them, in values and in keys, rather than write a text that reads back as
// another. Pairs stay whole.
TEST(VarJson, WritersRefuseTextsThatWouldReadBackAsOthers) {
    struct Case {
        std::u16string text;
        const char* unit;
    };
    // The literal with b is split in two because a hex escape takes in as many hex digits as
    // follow, and b is one. In the reversed pair both units are lone and the first is the one
    // named. In the last row the leading pair is well formed, so only the trailing unit is
    // reported.
    const Case cases[] = {
        {u"\xd800", "U+D800"},
        {u"a\xdc00"
         u"b",
         "U+DC00"},
        {u"x\xd83d", "U+D83D"},
        {u"\xdc00\xd800", "U+DC00"},
        {u"\xd83d\xde00\xd83d", "U+D83D"},
    };
    for (const Case& c : cases) {
        // Hex bytes identify the case in a failure, since these texts have no valid UTF-8 form to
        // print.
        SCOPED_TRACE(Nodus::Conversion::ByteArrayToHexString(Var(c.text).Data()));
        Var value = Var::CreateTree();
        value.Add("v", Var::CreateList({Var(1), Var(c.text)}));
        Var key = Var::CreateTree();
        // Keys are given as UTF-8, so the conversion must carry the lone unit along for the writer
        // to name it in its message.
        key.Add(Nodus::Conversion::ToUtf8(c.text), Var(1));
        for (const auto& [holder, what] : {std::pair{value, "text"}, std::pair{key, "key"}}) {
            const std::string message = std::string("a ") + what + " holding " + c.unit + " has no json form";
            for (const Failure& failure : {FailureOf([&] { Var::SaveToStringJson(holder); }),
                                           FailureOf([&] { Var::SaveToJson(holder); })}) {
                EXPECT_TRUE(failure.Is<Nodus::NotSupportedException>()) << failure.mMessage;
                EXPECT_EQ(failure.mMessage, message);
            }
        }
    }
    // These bytes are broken as UTF-8 itself: one that can't occur, a two-byte sequence cut short,
    // and the first two of three bytes that would spell a surrogate. No unit can be named, so the
    // message differs from the one above.
    for (const std::string& badKey : {std::string("\xff"), std::string("k\xc3"), std::string("\xed\xa0")}) {
        Var tree = Var::CreateTree();
        tree.Add(badKey, Var(1));
        for (const Failure& failure :
             {FailureOf([&] { Var::SaveToStringJson(tree); }), FailureOf([&] { Var::SaveToJson(tree); })}) {
            EXPECT_TRUE(failure.Is<Nodus::NotSupportedException>()) << failure.mMessage;
            EXPECT_EQ(failure.mMessage, "a key that is not UTF-8 has no json form");
        }
    }

    // The counterpart that must pass: a whole pair, followed by a real U+FFFD. A writer that took
    // U+FFFD as a sign of bad input would wrongly refuse it.
    const std::u16string pair = u"\xd83d\xde00\xfffd";
    Var tree = Var::CreateTree();
    tree.Add("v", Var(pair));
    tree.Add(Nodus::Conversion::ToUtf8(pair), Var(1));
    EXPECT_TRUE(SameTree(tree, Var::LoadFromStringJson(Var::SaveToStringJson(tree))));
    const nlohmann::ordered_json model = Var::SaveToJson(tree);
    EXPECT_TRUE(SameTree(tree, Var::LoadFromStringJson(model.dump())));
    EXPECT_TRUE(SameTree(tree, Var::LoadFromJson(model, nullptr)));
}

TEST(VarJson, DocumentModelBothWays) {
    Var tree = Var::CreateTree();
    tree.Add("b", Var(1));
    tree.Add("a", Var(2));
    const nlohmann::ordered_json model = Var::SaveToJson(tree);
    // An ordered_json keeps insertion order, so a comes first only because the writer visits the
    // keys in sorted order; they were added as b, a.
    EXPECT_EQ(model.begin().key(), "a");

    const Var parent = Var::CreateList();
    const Var fromPlain =
        Var::LoadFromJson(nlohmann::json::parse(R"({"k": [1, 2.5, "s", false, null]})"), parent);
    // The loaded node points to the given parent, but the parent's own children are left alone:
    // linking is one-way and the list stays empty.
    EXPECT_EQ(fromPlain.Parent(), parent);
    EXPECT_EQ(parent.Count(), 0);
    EXPECT_EQ(fromPlain["k.1"].ToFloat(), 2.5f);
    const Var fromOrdered = Var::LoadFromJson(model, nullptr);
    EXPECT_TRUE(SameTree(tree, fromOrdered));
    // A model may have a bare number as its root, unlike a text. 4294967296 is 2 to the power 32,
    // so cutting it to 32 bits would silently give 0.
    EXPECT_TRUE(FailureOf([&] {
                    Var::LoadFromJson(nlohmann::json(4294967296LL), nullptr);
                }).Is<Nodus::OverflowException>());
    // Binary values exist only in the model, not in JSON text, and load as a null node instead of
    // failing.
    EXPECT_TRUE(Var::LoadFromJson(nlohmann::json::binary({1, 2}), nullptr).IsNull());
}

TEST(VarJson, RandomTreesRoundTrip) {
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        TreeShape shape;
        // Without this the generator could draw byte arrays, Type nodes, Objects or non-finite
        // floats, which the writers refuse.
        shape.mOnlyJsonKinds = true;
        const Var tree = RandomTrees(seed, shape).Tree();
        const std::string text = Var::SaveToStringJson(tree);
        const Var back = Var::LoadFromStringJson(text);
        ASSERT_TRUE(SameTree(tree, back)) << "seed " << seed << "\n" << text;
        // Saving the reloaded tree must give the identical text, so key order and number spelling
        // are stable across repeated saves.
        EXPECT_EQ(Var::SaveToStringJson(back), text);
        EXPECT_TRUE(SameTree(tree, Var::LoadFromJson(Var::SaveToJson(tree), nullptr))) << "seed " << seed;
    }
}

// An empty subclass gives these tests a suite name of their own while they share the folder
// handling.
class VarJsonFiles : public VarFileTest {};

TEST_F(VarJsonFiles, AWholeTextIsReadFromAFile) {
    const auto path = PathOf("definition.json");
    // A failed conversion throws before there is any text to write, so it can't touch a file. Is
    // matches derived types, so the base exception type is enough here.
    const Var unwritable = Var::CreateTree("b", Var(Bytes{1}));
    EXPECT_TRUE(FailureOf([&] { Var::SaveToStringJson(unwritable); }).Is<Nodus::Exception>());

    const Var tree = Var::CreateTree("new", Var(2));
    WriteRaw(path, Var::SaveToStringJson(tree));
    EXPECT_TRUE(SameTree(tree, Var::LoadFromFileJson(path)));
    // A file that does not exist is reported as an I/O failure and not as the format error that an
    // empty text gives.
    EXPECT_TRUE(FailureOf([&] { Var::LoadFromFileJson(PathOf("missing.json")); }).Is<Nodus::IOException>());
}

} // namespace
