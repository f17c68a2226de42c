/*
 * Checks value types that need no running engine: matrices, bounds and colours written as HTML
 * text. Matrix results are compared with the same operation done by quaternion and vector
 * arithmetic or with numbers worked by hand, and colours are checked both when written and when
 * parsed.
 */
#include "host/core/Bounds.h"
#include "host/core/HtmlColor.h"
#include "host/core/Matrix4x4.h"
#include "host/core/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace HostTests {
namespace {

using Host::Color;
using Host::Matrix4x4;
using Host::Quaternion;
using Host::Vector3;

void ExpectNear(const Vector3& actual, const Vector3& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

TEST(Matrix4x4, RotationAgreesWithTheQuaternion) {
    // Turns about a single axis are joined by mixed ones, where a swapped sign or a transposed
    // matrix can't hide. For the first, (1, 0, 0) must go to (0, 1, 0); transposed, it would go to
    // (0, -1, 0).
    const Quaternion rotations[] = {Quaternion::Euler(0, 0, 90), Quaternion::Euler(30, 0, 0),
                                    Quaternion::Euler(10, 200, -35), Quaternion::AngleAxis(77, {1, 2, 3})};
    const Vector3 points[] = {{1, 0, 0}, {0, 1, 0}, {0.5f, -2, 3}};
    for (const Quaternion& q : rotations)
        for (const Vector3& p : points) ExpectNear(Matrix4x4::Rotate(q).MultiplyPoint(p), q * p, "rotate");
}

TEST(Matrix4x4, TrsScalesThenTurnsThenMoves) {
    const Vector3 t(5, -1, 2);
    const Quaternion q = Quaternion::Euler(0, 90, 0);
    // The scale differs per axis so that scaling after the turn would give another result.
    const Vector3 s(2, 3, 4);
    const Matrix4x4 m = Matrix4x4::TRS(t, q, s);
    for (const Vector3& p : {Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(1, 2, 3)}) {
        ExpectNear(m.MultiplyPoint(p), t + q * Vector3::Scale(s, p), "point");
        // A vector is a direction, so the translation is left out: (1, 0, 0) becomes (0, 0, -2) as
        // a vector and (5, -1, 0) as a point.
        ExpectNear(m.MultiplyVector(p), q * Vector3::Scale(s, p), "vector");
    }
}

TEST(Matrix4x4, ProductAppliesTheRightFactorFirst) {
    const Matrix4x4 move = Matrix4x4::Translate({10, 0, 0});
    const Matrix4x4 scale = Matrix4x4::Scale({2, 2, 2});
    // Scaling first gives 1 * 2 + 10 = 12 on X; moving first gives (1 + 10) * 2 = 22.
    ExpectNear((move * scale).MultiplyPoint({1, 1, 1}), {12, 2, 2}, "move after scale");
    ExpectNear((scale * move).MultiplyPoint({1, 1, 1}), {22, 2, 2}, "scale after move");
}

TEST(Bounds, FromMinMaxKeepsTheCorners) {
    // Extents are half sizes: X runs from -1 to 3, so the centre is 1 and the extent 2. Z has
    // equal corners, and a flat box is allowed.
    const Host::Bounds b = Host::Bounds::FromMinMax({-1, 2, 3}, {3, 4, 3});
    EXPECT_EQ(b.center, Vector3(1, 3, 3));
    EXPECT_EQ(b.extents, Vector3(2, 1, 0));
    EXPECT_EQ(b.min(), Vector3(-1, 2, 3));
    EXPECT_EQ(b.max(), Vector3(3, 4, 3));
    EXPECT_EQ(b.size(), Vector3(4, 2, 0));
}

TEST(HtmlColor, WritesUpperCaseDigitsWithRoundedClampedChannels) {
    struct Case {
        Color color;
        const char* rgb;
        const char* rgba;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // 0.5 * 255 is 127.5 and rounds up to 128, hex 80; 0.25 gives 63.75, hex 40. Values outside 0
    // to 1 are clamped, and NaN is written as 00.
    const Case cases[] = {
        {{1, 0, 0, 1}, "#FF0000", "#FF0000FF"},
        {{0.5f, 0.25f, 1, 0}, "#8040FF", "#8040FF00"},
        {{2, -1, nan, 0.5f}, "#FF0000", "#FF000080"},
        {{10.0f / 255, 171.0f / 255, 205.0f / 255, 239.0f / 255}, "#0AABCD", "#0AABCDEF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Host::HtmlColor::ToRGB(c.color), c.rgb);
        EXPECT_EQ(Host::HtmlColor::ToRGBA(c.color), c.rgba);
    }
}

TEST(HtmlColor, EveryChannelStepSurvivesARoundTrip) {
    for (int b = 0; b < 256; ++b) {
        const float v = static_cast<float>(b) / 255.0f;
        const std::string text = Host::HtmlColor::ToRGBA({v, 1.0f - v, v, v});
        const auto parsed = Host::HtmlColor::Parse(text);
        ASSERT_TRUE(parsed) << text;
        EXPECT_EQ(Host::HtmlColor::ToRGBA(*parsed), text);
        // Exact equality holds only if parsing yields the same float as dividing the step by 255.
        EXPECT_EQ(parsed->r, v) << text;
    }
}

TEST(HtmlColor, ParsesHexFormsAndNames) {
    struct Case {
        const char* text;
        Color expected;
    };
    // Short forms double each digit, so the 8 in "#f008" is hex 88, or 136. Letter case doesn't
    // matter in digits or names.
    const Case cases[] = {
        {"#F00", {1, 0, 0, 1}},          {"#f008", {1, 0, 0, 136.0f / 255}},
        {"#00ff00", {0, 1, 0, 1}},       {"#0000FF80", {0, 0, 1, 128.0f / 255}},
        {"Magenta", {1, 0, 1, 1}},       {"clear", {0, 0, 0, 0}},
        {"GRAY", {0.5f, 0.5f, 0.5f, 1}},
    };
    for (const Case& c : cases) {
        const auto parsed = Host::HtmlColor::Parse(c.text);
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(*parsed, c.expected) << c.text;
    }
}

TEST(HtmlColor, RefusesEverythingElse) {
    // Covers a missing '#', digit counts other than 3, 4, 6 and 8, stray spaces and unknown names.
    // "#-FFFFF" has the right length, but a general number parser would take its sign.
    for (const char* text : {"", "#", "F00", "FF0000", "#GG0000", "#12", "#12345", "#1234567", "#FFFFFFFFF",
                             " #FFF", "#FFF ", "purple", "re d", "#-FFFFF"})
        EXPECT_FALSE(Host::HtmlColor::Parse(text)) << '"' << text << '"';
}

} // namespace
} // namespace HostTests
