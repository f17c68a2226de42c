/*
 * Checks the conversions between variant nodes and other forms: type names, text, exceptions,
 * params, identifiers, versions, boxes, vectors and orientations. Most tests convert a value to a
 * node, look at the node's type and content, then convert it back. Refused input is run through
 * FailureOf, whose result gives the exception's type and message, so a test can tell a wrong node
 * type from a node of the right type with too little in it.
 */
#include "VarTestSupport.h"

#include "nodus/base/Exceptions.h"
#include "nodus/base/GuidEx.h"
#include "nodus/base/Param.h"
#include "nodus/base/Version.h"
#include "nodus/variant/ConversionVariant.h"
#include "nodus/variant/ConversionVariantValues.h"
#include "nodus/variant/Var.h"
#include "nodus/variant/VariantExceptions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <vector>

using namespace VarTest;
namespace Conversion = Nodus::Conversion;
using Nodus::Bounds2f;
using Nodus::Bounds2i;
using Nodus::Flip2;
using Nodus::GuidEx;
using Nodus::Param;
using Nodus::Rotation2;
using Nodus::Vector2f;
using Nodus::Vector2i;
using Nodus::Version;

namespace {

TEST(ConversionVarType, NamesAreExact) {
    const std::vector<std::pair<std::string, VarType>> names = {
        {"Null", VarType::Null},    {"Bool", VarType::Bool},     {"Int", VarType::Int},
        {"Float", VarType::Float},  {"String", VarType::String}, {"ByteArray", VarType::ByteArray},
        {"Type", VarType::Type},    {"List", VarType::List},     {"Tree", VarType::Tree},
        {"Object", VarType::Object}};
    for (const auto& [name, type] : names) {
        EXPECT_TRUE(Conversion::IsVarType(name));
        EXPECT_EQ(Conversion::ToVarType(name), type);
        EXPECT_EQ(Conversion::ToString(type), name);
    }
    // Matching is by exact case, without trimming. Digits are refused as well, so the number
    // printed below for an unnamed type does not convert back to that type.
    for (const std::string text : {"bool", "BOOL", " Bool", "", "2"})
        EXPECT_FALSE(Conversion::IsVarType(text)) << text;
    EXPECT_EQ(Conversion::ToString(static_cast<VarType>(2)), "2");
    EXPECT_EQ(Conversion::ToString(static_cast<VarType>(-7)), "-7");
}

TEST(ConversionVarType, NodesFromText) {
    struct Case {
        VarType type;
        std::string text;
        bool isVar;
        std::string result; // the node's text form, or empty when ToVar fails
        VarType made;
    };
    // IsVar and ToVar are checked separately because a true IsVar does not promise a node of that
    // type: for Int, "0x10" passes IsVar but gives no Int node. List, Tree and Object have no text
    // form here, so even an empty text is refused.
    const std::vector<Case> cases = {
        {VarType::Null, "anything", true, "", VarType::Null},
        {VarType::Bool, "True", true, "True", VarType::Bool},
        {VarType::Bool, "yes", false, "", VarType::Null},
        {VarType::Int, "-12", true, "-12", VarType::Int},
        {VarType::Int, "0x10", true, "", VarType::Null},
        {VarType::Int, "1.5", false, "", VarType::Null},
        {VarType::Float, "1.5", true, "1.5", VarType::Float},
        {VarType::String, "text", true, "text", VarType::String},
        {VarType::ByteArray, "0aFF", true, "0aff", VarType::ByteArray},
        {VarType::ByteArray, "", true, "", VarType::ByteArray},
        {VarType::ByteArray, "abc", false, "", VarType::Null},
        {VarType::ByteArray, "zz", false, "", VarType::Null},
        {VarType::Type, "Object", true, "Object", VarType::Type},
        {VarType::Type, "object", false, "", VarType::Null},
        {VarType::List, "", false, "", VarType::Null},
        {VarType::Tree, "", false, "", VarType::Null},
        {VarType::Object, "", false, "", VarType::Null},
        {static_cast<VarType>(2), "", false, "", VarType::Null},
    };
    for (const auto& c : cases) {
        const std::string label = Conversion::ToString(c.type) + " '" + c.text + "'";
        EXPECT_EQ(Conversion::IsVar(c.type, c.text), c.isVar) << label;
        // Starts as a handle without a node, so it stays false if ToVar throws. The expected text
        // alone could not show this, since an empty ByteArray also has an empty text.
        Var made = nullptr;
        const Failure failure = FailureOf([&] { made = Conversion::ToVar(c.type, c.text); });
        if (made) {
            EXPECT_EQ(made.Type(), c.made) << label;
            EXPECT_EQ(made.ToString(), c.result) << label;
        } else {
            EXPECT_TRUE(c.result.empty() && failure.Is<Nodus::Exception>())
                << label << ": " << failure.mMessage;
        }
    }
    EXPECT_EQ(FailureOf([] { Conversion::ToVar(VarType::Tree, "x"); }).mMessage,
              "cannot convert type: string to type: Tree");
}

TEST(ConversionFailures, NestedFailuresBecomeAListOutermostFirst) {
    try {
        try {
            try {
                throw Nodus::FormatException("innermost");
            } catch (...) {
                // throw_with_nested attaches the exception being handled at that moment, so each
                // layer has to be thrown from inside the catch block of the one before. That
                // builds the chain which ToVar walks from the outside in.
                std::throw_with_nested(Nodus::IOException("middle"));
            }
        } catch (...) {
            std::throw_with_nested(Nodus::Exception("outer"));
        }
    } catch (const std::exception& e) {
        const Var list = Conversion::ToVar(e);
        ASSERT_EQ(list.Count(), 3);
        EXPECT_EQ(list[0].ToString(), "outer");
        EXPECT_EQ(list[1].ToString(), "middle");
        EXPECT_EQ(list[2].ToString(), "innermost");
        EXPECT_TRUE(list[2].IsString());
        // current_exception refers to the caught exception only while its handler runs, so this
        // check has to stay inside the catch block. It must find the same three messages.
        EXPECT_EQ(Conversion::ToVar(std::current_exception()).Count(), 3);
    }
    // An exception with nothing nested still becomes a list, of one element, so a caller can read
    // both cases the same way.
    const Var single = Conversion::ToVar(Nodus::Exception("alone"));
    ASSERT_EQ(single.Count(), 1);
    EXPECT_EQ(single[0].ToString(), "alone");
}

TEST(ConversionBridges, ParamsAndVariants) {
    const std::vector<Param> params = {Param(true), Param(-3), Param(2.5f)};
    const std::vector<VarType> types = {VarType::Bool, VarType::Int, VarType::Float};
    for (std::size_t i = 0; i < params.size(); ++i) {
        const Var v = Conversion::ToVar(params[i]);
        EXPECT_EQ(v.Type(), types[i]);
        EXPECT_TRUE(Conversion::ToParam(v) == params[i]);
        // The type is compared besides the value, so that a param coming back equal but as another
        // type would not pass.
        EXPECT_EQ(Conversion::ToParam(v).Type(), params[i].Type());
    }
    EXPECT_EQ(FailureOf([] { Conversion::ToVar(Param(0u, 7u)); }).mMessage,
              "impossible to convert param to var");
    // Text is not parsed on the way to a param: "1" is refused although it reads as a number.
    EXPECT_EQ(FailureOf([] { Conversion::ToParam(Var("1")); }).mMessage,
              "impossible to convert var to param");
    EXPECT_EQ(FailureOf([] { Conversion::ToParam(Var()); }).mMessage, "impossible to convert var to param");
}

TEST(ConversionBridges, IdentifiersAndVersionsAsByteArrays) {
    // Each 32-bit word is stored low byte first: 0x03020100 becomes 0, 1, 2, 3. The four words are
    // chosen so that the packed bytes count from 0 to 15 and a swapped byte or word would show.
    const GuidEx guid(0x03020100u, 0x07060504u, 0x0b0a0908u, 0x0f0e0d0cu);
    const Var packed = Conversion::ToVar(guid);
    EXPECT_TRUE(packed.IsByteArray());
    EXPECT_EQ(packed.Data(), (Bytes{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(Conversion::ToGuidEx(packed), guid);
    // Fifteen bytes are the right type of node but one byte short, which is a range failure. The
    // Int node below is the wrong type and fails as a conversion instead.
    EXPECT_TRUE(
        FailureOf([] { Conversion::ToGuidEx(Var(Bytes(15))); }).Is<Nodus::IndexOutOfRangeException>());
    EXPECT_TRUE(
        FailureOf([] { Conversion::ToGuidEx(Var(1)); }).Is<Nodus::Variant::VariantConvertException>());

    const Var version = Conversion::ToVar(Version("1.2"));
    // Four little-endian int32 values: 1, 2, and zeros for the two parts that "1.2" does not give.
    EXPECT_EQ(version.Data(), (Bytes{1, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Conversion::ToVersion(version), Version("1.2"));
    EXPECT_TRUE(FailureOf([] { Conversion::ToVersion(Var(Bytes(7))); }).Is<Nodus::Exception>());
    EXPECT_TRUE(
        FailureOf([] { Conversion::ToVersion(Var("1.2")); }).Is<Nodus::Variant::VariantConvertException>());
}

TEST(ConversionBridges, BoxesAndVectorsKeepTheConstructorOrder) {
    const Var boxF = Conversion::ToVar(Bounds2f(1, 2, 3, 4));
    const Var boxI = Conversion::ToVar(Bounds2i(-1, -2, 3, 4));
    const Var vecF = Conversion::ToVar(Vector2f(5.5f, -6));
    const Var vecI = Conversion::ToVar(std::optional<Vector2i>(Vector2i(7, 8)));
    // Joins each element's type with its text, because the text alone would not separate Float 1
    // from Int 1.
    auto elements = [](const Var& list) {
        std::vector<std::string> texts;
        for (std::int32_t i = 0; i < list.Count(); ++i)
            texts.push_back(Conversion::ToString(list[i].Type()) + " " + list[i].ToString());
        return texts;
    };
    EXPECT_EQ(elements(boxF), (std::vector<std::string>{"Float 1", "Float 2", "Float 3", "Float 4"}));
    EXPECT_EQ(elements(boxI), (std::vector<std::string>{"Int -1", "Int -2", "Int 3", "Int 4"}));
    EXPECT_EQ(elements(vecF), (std::vector<std::string>{"Float 5.5", "Float -6"}));
    EXPECT_EQ(elements(vecI), (std::vector<std::string>{"Int 7", "Int 8"}));

    const Bounds2f f = Conversion::ToBounds2f(boxF);
    EXPECT_EQ((std::vector<float>{f.MinX, f.MinY, f.MaxX, f.MaxY}), (std::vector<float>{1, 2, 3, 4}));
    const Bounds2i i = Conversion::ToBounds2i(boxI);
    EXPECT_EQ((std::vector<std::int32_t>{i.MinX, i.MinY, i.MaxX, i.MaxY}),
              (std::vector<std::int32_t>{-1, -2, 3, 4}));
    const Vector2f v = Conversion::ToVector2f(vecF);
    EXPECT_EQ(v.X, 5.5f);
    EXPECT_EQ(v.Y, -6.0f);
    EXPECT_EQ(Conversion::ToNullableVector2i(vecI), Vector2i(7, 8));

    // An empty optional and the null variant stand for each other in both directions, so a missing
    // vector is not a failure.
    EXPECT_EQ(Conversion::ToVar(std::optional<Vector2i>()), Var::Null());
    EXPECT_EQ(Conversion::ToNullableVector2i(Var::Null()), std::nullopt);
    // One Float where a box needs four. The next check has four elements of the wrong type: Int
    // elements are not turned into floats for a Bounds2f.
    EXPECT_TRUE(FailureOf([] {
                    Conversion::ToBounds2f(Var::CreateList({Var(1.0f)}));
                }).Is<Nodus::ArgumentOutOfRangeException>());
    EXPECT_TRUE(
        FailureOf([&] { Conversion::ToBounds2f(boxI); }).Is<Nodus::Variant::VariantConvertException>());
}

TEST(ConversionBridges, OrientationFromItsTree) {
    const Var tree = Var::CreateTree({{"Rotation", Var("Angle270")}, {"Flip", Var("Yes")}});
    EXPECT_EQ(Conversion::ToOrientation2(tree), Nodus::Orientation2(Rotation2::Angle270, Flip2::Yes));
    // Value names are matched by case, and an unmatched one falls back instead of failing:
    // "angle90" gives Angle0, not Angle90. A missing key, as below, does fail, and the message
    // names the key that was not found.
    const Var fallback = Var::CreateTree({{"Rotation", Var("angle90")}, {"Flip", Var("no")}});
    EXPECT_EQ(Conversion::ToOrientation2(fallback), Nodus::Orientation2(Rotation2::Angle0, Flip2::No));
    EXPECT_EQ(
        FailureOf([] { Conversion::ToOrientation2(Var::CreateTree("Rotation", Var("Angle90"))); }).mMessage,
        "invalid path: Flip");
}

} // namespace
