/*
 * Exercises a 4x4 grid of booleans packed into the low 16 bits of a 32-bit integer, where cell (x,
 * y) is bit y * 4 + x. The tests go from text to bits and back, then read single cells and bits,
 * then turn and mirror the grid. The last one checks the grid against the vector conversion, so
 * both must agree on the sense of rotation and on the mirrored axis.
 */
#include "nodus/base/BoolMatrix4x4.h"
#include "nodus/base/ConversionOrientation.h"
#include "nodus/base/Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace Nodus {
namespace {

const std::string OneThenZeros = "1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0";

TEST(BoolMatrix4x4Test, TextFormRoundTrips) {
    const BoolMatrix4x4 matrix(OneThenZeros);
    EXPECT_EQ(matrix.Data(), 1);
    EXPECT_EQ(matrix.ToString(), OneThenZeros);
    const BoolMatrix4x4 pattern("0 1 1 0 0 0 0 0 0 0 0 0 0 0 0 1");
    // The value at text position i becomes bit i: ones at positions 1, 2 and 15 give 2 + 4 +
    // 0x8000 = 0x8006.
    EXPECT_EQ(pattern.Data(), 0x8006);
    EXPECT_EQ(pattern.ToString(), "0 1 1 0 0 0 0 0 0 0 0 0 0 0 0 1");
    EXPECT_EQ(BoolMatrix4x4(0x8006).ToString(), pattern.ToString());
    EXPECT_TRUE(Conversion::IsBoolMatrix4x4(OneThenZeros));
}

TEST(BoolMatrix4x4Test, MalformedTextsFail) {
    const std::string cases[] = {
        "1 0 0 0 0 0 0 0 0 0 0 0 0 0 0",
        "1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0",
        "1  0 0 0 0 0 0 0 0 0 0 0 0 0 0",
        "1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 ",
        " 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0",
        "1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 2",
        "1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 10",
        "1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0",
        "",
    };
    for (const auto& text : cases) {
        SCOPED_TRACE("'" + text + "'");
        // The check and the constructor must agree on each text, so both are tried.
        EXPECT_FALSE(Conversion::IsBoolMatrix4x4(text));
        try {
            BoolMatrix4x4 matrix(text);
            ADD_FAILURE() << "parsed as " << matrix.Data();
        } catch (const ArgumentException& e) {
            EXPECT_STREQ(e.what(), "Bool matrix must have 16 values 0 or 1");
        }
    }
}

TEST(BoolMatrix4x4Test, CellsAndBits) {
    // Bit 6 is 1 * 4 + 2, so cell (2, 1). Bit 20 lies past the 16 cells, yet CheckValue still
    // reads it.
    const BoolMatrix4x4 matrix(1 << 6 | 1 << 20);
    EXPECT_TRUE(matrix(2, 1));
    EXPECT_FALSE(matrix(1, 2));
    EXPECT_TRUE(matrix.CheckValue(20));
    EXPECT_FALSE(matrix.CheckValue(-1));
    // A shift count taken modulo 32 would turn 38 into 6, which is set, so the range has to be
    // tested before shifting.
    EXPECT_FALSE(matrix.CheckValue(38));
    // Bit 2 of 0b100 is set and lands on bit 5, giving 32. In 0b011 bit 2 is clear, so the result
    // is 0.
    EXPECT_EQ(BoolMatrix4x4::Move(5, 0b100, 2), 32);
    EXPECT_EQ(BoolMatrix4x4::Move(5, 0b011, 2), 0);
    EXPECT_EQ(BoolMatrix4x4::Move(31, 1, 0), static_cast<std::int32_t>(0x80000000u));
    EXPECT_EQ(BoolMatrix4x4::Move(32, 1, 0), 0);
    EXPECT_EQ(matrix.GetHashCode(), matrix.Data());
    EXPECT_EQ(matrix, BoolMatrix4x4(1 << 6 | 1 << 20));
    EXPECT_NE(matrix, BoolMatrix4x4(1 << 6));
}

TEST(BoolMatrix4x4Test, OrientationMovesCellsAboutTheCentre) {
    const BoolMatrix4x4 one(1);
    // The centre of cell (0, 0) is (-1.5, -1.5); a quarter turn carries it to (1.5, -1.5), which
    // is cell (3, 0), bit 3.
    EXPECT_EQ(Conversion::ToBoolMatrix4x4(one, {Rotation2::Angle90, Flip2::No}).Data(), 8);
    EXPECT_EQ(Conversion::ToBoolMatrix4x4(one, {Rotation2::Angle0, Flip2::Yes}).Data(), 8);
    EXPECT_EQ(BoolMatrix4x4::ToBoolMatrix4x4(BoolMatrix4x4(8), {Rotation2::Angle90, Flip2::No}).Data(),
              1 << 15);
    EXPECT_EQ(BoolMatrix4x4::ToBoolMatrix4x4(BoolMatrix4x4(0x0003), {Rotation2::Angle180, Flip2::No}).Data(),
              0xC000);
    // Mirroring swaps x for 3 - x: bits 0 and 5 become bits 3 and 6, so 8 + 64 = 0x48.
    EXPECT_EQ(BoolMatrix4x4::ToBoolMatrix4x4(BoolMatrix4x4(0x0021), {Rotation2::Angle0, Flip2::Yes}).Data(),
              0x0048);
    // Only the 16 cells travel.
    EXPECT_EQ(BoolMatrix4x4::ToBoolMatrix4x4(BoolMatrix4x4(static_cast<std::int32_t>(0xFFFF0001u)),
                                             Orientation2::Default)
                  .Data(),
              1);

    // Every cell lands where the vector mapping carries its centre.
    const BoolMatrix4x4 pattern(0b1000'0110'0000'1011);
    for (int r = 0; r < 4; ++r) {
        for (const Flip2 flip : {Flip2::No, Flip2::Yes}) {
            const Orientation2 o(static_cast<Rotation2>(r), flip);
            SCOPED_TRACE(testing::Message() << "rotation " << r << " flip " << static_cast<int>(flip));
            const BoolMatrix4x4 turned = BoolMatrix4x4::ToBoolMatrix4x4(pattern, o);
            for (int y = 0; y < 4; ++y) {
                for (int x = 0; x < 4; ++x) {
                    // Subtracting 1.5 puts the origin in the middle of the grid. Adding it back
                    // and rounding to the nearest integer absorbs small float errors of the
                    // rotation.
                    const Vector2f centre = Conversion::ToVector2f(Vector2f(x - 1.5f, y - 1.5f), o);
                    const int tx = static_cast<int>(std::lround(centre.X + 1.5f));
                    const int ty = static_cast<int>(std::lround(centre.Y + 1.5f));
                    EXPECT_EQ(turned(tx, ty), pattern(x, y)) << "cell " << x << ", " << y;
                }
            }
        }
    }
}

} // namespace
} // namespace Nodus
