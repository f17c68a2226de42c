/*
 * Shared helpers for the Var tests: comparing trees, catching failures, generating random trees
 * and giving file tests a folder. SameTree walks two trees together and reports the path of the
 * first difference. FailureOf runs an action and stores its exception in a Failure, which can be
 * asked for its type afterwards. RandomTrees draws trees from a seed, and a TreeShape narrows them
 * to what a given format can carry. The functions outside classes are inline because several test
 * files include this header.
 */
#pragma once

#include "nodus/base/Exceptions.h"
#include "nodus/conversion/ConversionBytes.h"
#include "nodus/variant/ConversionVariant.h"
#include "nodus/variant/Var.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <typeinfo>
#include <vector>

namespace VarTest {

using Nodus::Variant::Var;
using Nodus::Variant::VarType;
using Bytes = std::vector<std::uint8_t>;

inline std::string Describe(const Var& v) {
    if (!v) return "<none>";
    return Nodus::Conversion::ToString(v.Type()) + "[" + Nodus::Conversion::ByteArrayToHexString(v.Data()) +
           "]";
}

// Same kinds, data bytes, keys in the same order and list order, and every
// child linked to its container.
inline testing::AssertionResult SameTree(const Var& expected, const Var& actual,
                                         const std::string& at = "root") {
    // Two empty handles are equal, one alone is a difference. This has to come first, as the code
    // below uses both nodes.
    if (!expected || !actual) {
        if (!expected && !actual) return testing::AssertionSuccess();
        return testing::AssertionFailure() << at << ": " << Describe(expected) << " vs " << Describe(actual);
    }
    // Floats are compared as bytes, so a NaN equals itself when the bits agree, and -0.0f differs
    // from 0.0f.
    if (expected.Type() != actual.Type() || expected.Data() != actual.Data())
        return testing::AssertionFailure() << at << ": " << Describe(expected) << " vs " << Describe(actual);
    if (!expected.IsComplex()) return testing::AssertionSuccess();
    if (expected.Count() != actual.Count())
        return testing::AssertionFailure()
               << at << ": " << expected.Count() << " vs " << actual.Count() << " children";
    // Trees and Objects both have keys; only a list is addressed by index alone.
    const bool keyed = !expected.IsList();
    for (std::int32_t i = 0; i < expected.Count(); ++i) {
        // The path grows with each level, so a failure reads like root/list/1.
        const std::string step = at + "/" + (keyed ? expected.GetKey(i) : std::to_string(i));
        if (keyed && expected.GetKey(i) != actual.GetKey(i))
            return testing::AssertionFailure() << step << ": key " << actual.GetKey(i);
        if (actual.GetValue(i).Parent() != actual)
            return testing::AssertionFailure() << step << ": parent link";
        // Recurses and passes the innermost message up unchanged, so the first difference found
        // ends the walk.
        if (auto inner = SameTree(expected.GetValue(i), actual.GetValue(i), step); !inner) return inner;
    }
    return testing::AssertionSuccess();
}

// The failure an action raises: its message, and whether it is of kind T.
struct Failure {
    std::string mMessage;
    // Keeps the exception object alive after the catch block has ended, so its type can still be
    // tested later.
    std::exception_ptr mError;

    // Throws the stored exception again and lets the catch clauses judge its type, so a base class
    // of the real type matches too. Without a stored error, or with one of another type, the
    // answer is false.
    template <typename T> bool Is() const {
        try {
            if (mError) std::rethrow_exception(mError);
        } catch (const T&) {
            return true;
        } catch (...) {}
        return false;
    }
};

// Only exceptions derived from std::exception are caught; others go on to the test framework. If
// nothing is thrown, the placeholder message makes a comparison with an expected message fail
// readably.
inline Failure FailureOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& e) {
        return {e.what(), std::current_exception()};
    }
    return {"<no failure>", nullptr};
}

// Builds the float from its exact bits, which allows particular NaN patterns or denormals that are
// awkward to write as literals.
inline Var FloatBits(std::uint32_t bits) {
    return Var(std::bit_cast<float>(bits));
}

// Seeded random trees. The options keep each form to what it can carry.
struct TreeShape {
    bool mOnlyJsonKinds = false;
    // Floats written with 7 digits read back exactly.
    bool mShortFloats = false;
    // Only the controls XML holds (tab, newline), and Type nodes hold named types only.
    bool mTextual = false;
    // The root has depth 0 and a container at this depth holds only scalars, so the default of 5
    // allows six containers inside each other.
    int mMaxDepth = 5;
};

// One seed gives one fixed sequence of draws, so a failing seed can be run again. The standard
// fixes the numbers of mt19937 but not the way uniform_int_distribution uses them, so another
// standard library may build other trees.
class RandomTrees {
public:
    RandomTrees(std::uint32_t seed, TreeShape shape) : mRandom(seed), mShape(shape) {}

    // The generator moves on with each call, so a second call on the same object gives a different
    // tree.
    Var Tree() { return Container(VarType::Tree, 0); }

private:
    // Gives 0 to n - 1; n must be at least 1, or the bounds of the distribution would be reversed.
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(mRandom); }

    std::string Text(bool key) {
        // Mixes letter case, digits and the underscore to stress key order, adds characters that
        // JSON or XML must escape, and includes multi-byte ones. The zero byte is built by count
        // because a literal would end before it.
        static const std::vector<std::string> pieces = {"a",
                                                        "B",
                                                        "_",
                                                        "7",
                                                        " ",
                                                        "z",
                                                        "Q",
                                                        "\xd0\xba",
                                                        "\xf0\x9f\x98\x80",
                                                        "\"",
                                                        "<",
                                                        "&",
                                                        "\n",
                                                        "\t",
                                                        "\x01",
                                                        std::string(1, '\0')};
        std::string text;
        // A key gets 1 to 6 pieces, a value 0 to 9, so values may be empty.
        const int length = Pick(key ? 6 : 10) + (key ? 1 : 0);
        for (int i = 0; i < length; ++i) {
            const std::string& piece =
                pieces[static_cast<std::size_t>(Pick(static_cast<int>(pieces.size())))];
            // A dropped control character is not replaced, so in textual mode the result can be
            // shorter than drawn, even empty.
            if (mShape.mTextual && piece.size() == 1 && static_cast<unsigned char>(piece[0]) < 0x20 &&
                piece[0] != '\n' && piece[0] != '\t')
                continue;
            text += piece;
        }
        return text;
    }

    Var Scalar() {
        // The order of the cases matters: the kinds that JSON can't hold come last, so drawing
        // from 5 leaves them out.
        const int kinds = mShape.mOnlyJsonKinds ? 5 : 7;
        switch (Pick(kinds)) {
        case 0:
            return Var();
        case 1:
            return Var(Pick(2) == 1);
        case 2:
            return Var(static_cast<std::int32_t>(mRandom()));
        case 3: {
            // Steps of one eighth from -1250 to 1250 are exact in binary and need at most 7
            // digits, as in 9999 / 8 = 1249.875.
            if (mShape.mShortFloats) return Var(static_cast<float>(Pick(20001) - 10000) / 8.0f);
            // Random bits reach denormals, huge values, infinities and NaNs, which a range of
            // ordinary numbers would rarely or never give.
            float value = std::bit_cast<float>(static_cast<std::uint32_t>(mRandom()));
            // Draws again until the value is finite. Only 1 in 256 patterns is not, so the loop
            // ends quickly.
            while (mShape.mOnlyJsonKinds && !std::isfinite(value))
                value = std::bit_cast<float>(static_cast<std::uint32_t>(mRandom()));
            return Var(value);
        }
        case 4:
            return Var(Text(false));
        case 5: {
            Bytes bytes(static_cast<std::size_t>(Pick(20)));
            for (auto& b : bytes) b = static_cast<std::uint8_t>(mRandom());
            return Var(std::move(bytes));
        }
        default: {
            // Draws the type values 0 to 10, including the unnamed 2. Textual forms store a type
            // by name, so there 2 is swapped for Object.
            const VarType type = static_cast<VarType>(Pick(11));
            return Var(mShape.mTextual && type == static_cast<VarType>(2) ? VarType::Object : type);
        }
        }
    }

    Var Container(VarType type, int depth) {
        // Formatted, not "T" + text: gcc 12 at -O3 sees a false overlap (-Wrestrict) in a text put first.
        Var node = type == VarType::List   ? Var::CreateList()
                   : type == VarType::Tree ? Var::CreateTree()
                                           : Var::CreateObject(fmt::format("T{}", Text(true)));
        const int children = Pick(6);
        for (int i = 0; i < children; ++i) {
            // The child is drawn before its key, and thrown away if the key is already taken, so a
            // keyed container can end up with fewer children than planned.
            Var child = Child(depth);
            if (type == VarType::List) {
                node.Add(child);
            } else {
                const std::string key = Text(true);
                if (!HasKey(node, key)) node.Add(key, child);
            }
        }
        return node;
    }

    // A linear search is enough, since a container here has at most 5 children.
    static bool HasKey(const Var& node, const std::string& key) {
        for (std::int32_t i = 0; i < node.Count(); ++i) {
            if (node.GetKey(i) == key) return true;
        }
        return false;
    }

    Var Child(int depth) {
        // About one child in three becomes a container until the depth limit is reached, so the
        // recursion is sure to end.
        if (depth >= mShape.mMaxDepth || Pick(3) != 0) return Scalar();
        // Object stands last in the array below, so drawing from 2 leaves it out for JSON.
        const int kinds = mShape.mOnlyJsonKinds ? 2 : 3;
        const VarType types[] = {VarType::List, VarType::Tree, VarType::Object};
        return Container(types[Pick(kinds)], depth + 1);
    }

    // All draws share this one generator, so adding or reordering a draw changes the trees that
    // existing seeds give.
    std::mt19937 mRandom;
    TreeShape mShape;
};

// Each test works in a folder of its own.
class VarFileTest : public testing::Test {
protected:
    void SetUp() override {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps apart test processes that run at the same time. Ids are reused, so
        // a folder left by an earlier run is removed before the new one is made.
        mFolder = std::filesystem::temp_directory_path() /
                  ("nodus-variant-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(mFolder);
        std::filesystem::create_directories(mFolder);
    }
    void TearDown() override { std::filesystem::remove_all(mFolder); }

    std::filesystem::path PathOf(const std::string& name) const { return mFolder / name; }

    // Seeding goes around the code under test.
    static void WriteRaw(const std::filesystem::path& path, const std::string& bytes) {
        // Binary mode prevents line end translation, and writing by length lets zero bytes
        // through. The stream closes on return, so the file is complete before the test reads it.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    std::filesystem::path mFolder;
};

} // namespace VarTest
