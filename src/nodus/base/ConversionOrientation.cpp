/*
 * Carries boxes, vectors, directions and axes through an orientation, and translates orientations
 * to and from angles and text. The forward path mirrors X first, then turns counter-clockwise in
 * quarter turns, then adds a position; the inverse path undoes these steps in reverse order.
 * Directions use two lookup tables built at compile time from the same rule, so they agree with
 * the vector functions. Float and integer versions repeat the same cases and must be changed
 * together.
 */
#include "nodus/base/ConversionOrientation.h"

#include "nodus/base/Exceptions.h"

#include <array>
#include <cmath>

namespace Nodus::Conversion {

namespace {

using DirectionTable = std::array<std::array<std::array<Direction2, 2>, 4>, Direction2Count>;

// Swaps Right and Left and leaves Top and Bottom alone, because the flip negates X.
constexpr int Mirror(int direction, int flip) {
    if (flip == 0) return direction;
    if (direction == static_cast<int>(Direction2::Right)) return static_cast<int>(Direction2::Left);
    if (direction == static_cast<int>(Direction2::Left)) return static_cast<int>(Direction2::Right);
    return direction;
}

constexpr DirectionTable MakeDirectionTable(bool inverse) {
    DirectionTable table{};
    for (int d = 0; d < Direction2Count; ++d) {
        for (int r = 0; r < 4; ++r) {
            for (int f = 0; f < 2; ++f) {
                // Directions are numbered counter-clockwise, so a turn is an addition modulo 4.
                // Forward, Right (0) flipped is Left (2), and one turn gives Bottom (3). The
                // inverse takes 3 - 1 = 2, Left, and mirrors it to Right. Adding 4 keeps the
                // remainder from being negative.
                const int mapped = inverse ? Mirror((d - r + 4) % 4, f) : (Mirror(d, f) + r) % 4;
                table[d][r][f] = static_cast<Direction2>(mapped);
            }
        }
    }
    return table;
}

constexpr DirectionTable mDirectionRotation = MakeDirectionTable(false);
constexpr DirectionTable mDirectionRotationInverse = MakeDirectionTable(true);

// Entries stand in the numeric order of Direction2, right, top, left, bottom, because that number
// is used as the index.
constexpr std::array<Vector2f, 4> mNormals{Vector2f{1.0f, 0.0f}, Vector2f{0.0f, 1.0f}, Vector2f{-1.0f, 0.0f},
                                           Vector2f{0.0f, -1.0f}};

bool IsFlipped(Flip2 flip) {
    return flip == Flip2::Yes;
}

// Guards table indexing and parity tests against a value cast from outside the enumeration.
int CheckedRotation(Rotation2 rotation) {
    const auto r = static_cast<int>(rotation);
    if (r < 0 || r > 3) throw ArgumentOutOfRangeException();
    return r;
}

int CheckedDirection(Direction2 direction) {
    const auto d = static_cast<int>(direction);
    if (d < 0 || d >= Direction2Count) throw ArgumentOutOfRangeException();
    return d;
}

// Direction and rotation are checked before they index the table. The flip needs no check, as a
// value other than Yes counts as no flip.
Direction2 Lookup(const DirectionTable& table, Direction2 direction, Rotation2 rotation, Flip2 flip) {
    return table[CheckedDirection(direction)][CheckedRotation(rotation)][IsFlipped(flip) ? 1 : 0];
}

// Negates in unsigned arithmetic, so the smallest int32 yields itself instead of overflowing.
std::int32_t Negate(std::int32_t value) {
    return static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(value));
}

// Puts an angle in degrees into [0, 360); NaN stays NaN and so matches no range.
float ToFullTurn(float degrees) {
    // fmod keeps the sign of its first argument, so -90 stays -90 here and the next line makes it
    // 270.
    float angle = std::fmod(degrees, 360.0f);
    if (angle < 0.0f) angle += 360.0f;
    return angle;
}

} // namespace

Bounds2f ToBounds2f(const Bounds2f& bounds, const Vector2f& position, const Orientation2& orientation) {
    const bool flipped = IsFlipped(orientation.Flip);
    // Mirroring negates both X sides and also exchanges them, which keeps the minimum below the
    // maximum: 0 to 2 becomes -2 to 0.
    const float mMinX = flipped ? -bounds.MaxX : bounds.MinX;
    const float mMaxX = flipped ? -bounds.MinX : bounds.MaxX;
    const float px = position.X;
    const float py = position.Y;
    // A quarter turn takes (x, y) to (-y, x), so the new minimum X comes from the old maximum Y.
    // The box (0, 0, 2, 1) at the origin under Angle90 becomes (-1, 0, 0, 2).
    switch (orientation.Rotation) {
    case Rotation2::Angle0:
        return {px + mMinX, py + bounds.MinY, px + mMaxX, py + bounds.MaxY};
    case Rotation2::Angle90:
        return {px - bounds.MaxY, py + mMinX, px - bounds.MinY, py + mMaxX};
    case Rotation2::Angle180:
        return {px - mMaxX, py - bounds.MaxY, px - mMinX, py - bounds.MinY};
    case Rotation2::Angle270:
        return {px + bounds.MinY, py - mMaxX, px + bounds.MaxY, py - mMinX};
    }
    throw ArgumentOutOfRangeException();
}

Bounds2f ToBounds2f(const Bounds2f& bounds, const Orientation2& orientation) {
    return ToBounds2f(bounds, Vector2f::Zero, orientation);
}

// Takes the box back into the local frame of an orientation. The inverse position is added, so it
// must hold the negated forward position, while the rotation is the forward one and the cases turn
// it back.
Bounds2f ToBounds2f(const Bounds2f& bounds, const InverseVector2f& inversePosition,
                    const InverseOrientation2& inverseOrientation) {
    const float minX = bounds.MinX + inversePosition.X;
    const float maxX = bounds.MaxX + inversePosition.X;
    const float minY = bounds.MinY + inversePosition.Y;
    const float maxY = bounds.MaxY + inversePosition.Y;
    Bounds2f turned;
    // Turning back by Angle90 takes (x, y) to (y, -x), so (-1, 0, 0, 2) returns to (0, 0, 2, 1).
    switch (inverseOrientation.Rotation) {
    case Rotation2::Angle0:
        turned = {minX, minY, maxX, maxY};
        break;
    case Rotation2::Angle90:
        turned = {minY, -maxX, maxY, -minX};
        break;
    case Rotation2::Angle180:
        turned = {-maxX, -maxY, -minX, -minY};
        break;
    case Rotation2::Angle270:
        turned = {-maxY, minX, -minY, maxX};
        break;
    default:
        throw ArgumentOutOfRangeException();
    }
    // The mirror was applied first on the way out, so it is undone last; the X sides change places
    // again as they are negated.
    if (IsFlipped(inverseOrientation.Flip)) return {-turned.MaxX, turned.MinY, -turned.MinX, turned.MaxY};
    return turned;
}

Bounds2f ToBounds2f(const Bounds2f& bounds, const InverseOrientation2& inverseOrientation) {
    return ToBounds2f(bounds, InverseVector2f::Zero, inverseOrientation);
}

// With a flip and Angle90, (1, 0) is mirrored to (-1, 0) and turned to (0, -1), the same result
// the direction table gives for Right.
Vector2f ToVector2f(const Vector2f& vector, const Orientation2& orientation) {
    const float mX = IsFlipped(orientation.Flip) ? -vector.X : vector.X;
    const float y = vector.Y;
    switch (orientation.Rotation) {
    case Rotation2::Angle0:
        return {mX, y};
    case Rotation2::Angle90:
        return {-y, mX};
    case Rotation2::Angle180:
        return {-mX, -y};
    case Rotation2::Angle270:
        return {y, -mX};
    }
    throw ArgumentOutOfRangeException();
}

// Turns back first and mirrors afterwards. Under a flipped Angle90, (0, -1) goes to (-1, 0) and
// then to (1, 0).
Vector2f ToVector2f(const Vector2f& vector, const InverseOrientation2& inverseOrientation) {
    const float x = vector.X;
    const float y = vector.Y;
    Vector2f turned;
    switch (inverseOrientation.Rotation) {
    case Rotation2::Angle0:
        turned = {x, y};
        break;
    case Rotation2::Angle90:
        turned = {y, -x};
        break;
    case Rotation2::Angle180:
        turned = {-x, -y};
        break;
    case Rotation2::Angle270:
        turned = {-y, x};
        break;
    default:
        throw ArgumentOutOfRangeException();
    }
    if (IsFlipped(inverseOrientation.Flip)) turned.X = -turned.X;
    return turned;
}

// Integer form of the forward transform; it goes through Negate so that extreme coordinates wrap.
Vector2i ToVector2i(const Vector2i& vector, const Orientation2& orientation) {
    const std::int32_t mX = IsFlipped(orientation.Flip) ? Negate(vector.X) : vector.X;
    const std::int32_t y = vector.Y;
    switch (orientation.Rotation) {
    case Rotation2::Angle0:
        return {mX, y};
    case Rotation2::Angle90:
        return {Negate(y), mX};
    case Rotation2::Angle180:
        return {Negate(mX), Negate(y)};
    case Rotation2::Angle270:
        return {y, Negate(mX)};
    }
    throw ArgumentOutOfRangeException();
}

// The angle is in radians and is applied before the orientation, so a flip mirrors the angled unit
// vector and reverses its sense of turning.
Vector2f ToVector2f(float angle, const Orientation2& orientation) {
    return ToVector2f(Vector2f::Rotate(Vector2f::Right, angle), orientation);
}

Direction2 ToDirection(Direction2 direction, const Orientation2& orientation) {
    return Lookup(mDirectionRotation, direction, orientation.Rotation, orientation.Flip);
}

Direction2 ToDirection(Direction2 direction, const InverseOrientation2& inverseOrientation) {
    return Lookup(mDirectionRotationInverse, direction, inverseOrientation.Rotation, inverseOrientation.Flip);
}

// The direction is turned by table and then read as a normal, so the components stay exactly 0, 1
// or -1 without any trigonometry.
Vector2f ToVector2f(Direction2 direction, const Orientation2& orientation) {
    return ToVector2f(ToDirection(direction, orientation));
}

Vector2f ToVector2f(Direction2 direction) {
    return mNormals[CheckedDirection(direction)];
}

Vector2i ToVector2i(Direction2 direction) {
    switch (direction) {
    case Direction2::Right:
        return Vector2i::Right;
    case Direction2::Top:
        return Vector2i::Top;
    case Direction2::Left:
        return Vector2i::Left;
    case Direction2::Bottom:
        return Vector2i::Bottom;
    }
    throw ArgumentOutOfRangeException();
}

// Shares the table of the directions, so the values of Normal must follow the same order: right,
// top, left, bottom.
Vector2f ToVector2f(Normal normal) {
    const auto index = static_cast<int>(normal);
    if (index < 0 || index >= static_cast<int>(mNormals.size())) throw ArgumentOutOfRangeException();
    return mNormals[index];
}

Axis2 ToAxis(const Orientation2& orientation) {
    return ToAxis(Axis2::X, orientation);
}

// The flip is ignored because a mirror reverses an axis without exchanging it for the other. Odd
// quarter turns swap X and Y.
Axis2 ToAxis(Axis2 axis, const Orientation2& orientation) {
    if (CheckedRotation(orientation.Rotation) % 2 == 0) return axis;
    return axis == Axis2::X ? Axis2::Y : Axis2::X;
}

// The number of a direction equals the count of quarter turns that carry Right to it, so Top
// becomes Angle90 and Left Angle180.
Orientation2 ToOrientation2(Direction2 direction) {
    return {static_cast<Rotation2>(CheckedDirection(direction)), Flip2::No};
}

// Left is the one direction that mirrors; Top and Bottom give No just as Right does.
Flip2 ToFlip2(Direction2 direction) {
    return direction == Direction2::Left ? Flip2::Yes : Flip2::No;
}

float ToFloat(Flip2 flip) {
    return IsFlipped(flip) ? -1.0f : 1.0f;
}

// Gives radians. A value outside the enumeration yields 0 here, unlike the transforms above, which
// throw.
float ToAngle(Rotation2 rotation) {
    switch (rotation) {
    case Rotation2::Angle0:
        return 0.0f;
    case Rotation2::Angle90:
        return 1.5707964f;
    case Rotation2::Angle180:
        return 3.1415927f;
    case Rotation2::Angle270:
        return 4.712389f;
    }
    return 0.0f;
}

// The match is exact and case-sensitive; unknown or empty text falls back to Angle0 without an
// error.
Rotation2 ToRotation2(std::string_view text) {
    if (text == "Angle90") return Rotation2::Angle90;
    if (text == "Angle180") return Rotation2::Angle180;
    if (text == "Angle270") return Rotation2::Angle270;
    return Rotation2::Angle0;
}

Flip2 ToFlip2(std::string_view text) {
    return text == "Yes" ? Flip2::Yes : Flip2::No;
}

// Snaps free angles to the nearest quarter turn. The comparisons are strict, so a Z angle of
// exactly 45 or 135 matches no range and gives Angle0, as NaN does. Y 180 with Z 90 counts as
// flipped and reads as Angle270 with a flip.
Orientation2 ToOrientation2(const AngleData& transformAngles) {
    const float y = ToFullTurn(transformAngles.YAngle());
    const float z = ToFullTurn(transformAngles.ZAngle());
    // The half turn about Y that mirrors the object reverses the sense of its Z angle.
    const bool flipped = 90.0f < y && y < 270.0f;
    Rotation2 rotation = Rotation2::Angle0;
    if (45.0f < z && z < 135.0f)
        rotation = flipped ? Rotation2::Angle270 : Rotation2::Angle90;
    else if (135.0f < z && z < 225.0f)
        rotation = Rotation2::Angle180;
    else if (225.0f < z && z < 315.0f)
        rotation = flipped ? Rotation2::Angle90 : Rotation2::Angle270;
    return {rotation, flipped ? Flip2::Yes : Flip2::No};
}

// The flag exchanges 90 and 270 and does not affect Angle0 or Angle180. For ToOrientation2 to read
// the same orientation back, an unflipped one needs true and a flipped one false: Angle90 with a
// flip and false gives Z 270, Y 180, which reads back as Angle90 flipped.
AngleData ToOrientationData(const Orientation2& orientation, bool clockwise) {
    float zAngle = 0.0f;
    switch (orientation.Rotation) {
    case Rotation2::Angle0:
        zAngle = 0.0f;
        break;
    case Rotation2::Angle90:
        zAngle = clockwise ? 90.0f : 270.0f;
        break;
    case Rotation2::Angle180:
        zAngle = 180.0f;
        break;
    case Rotation2::Angle270:
        zAngle = clockwise ? 270.0f : 90.0f;
        break;
    default:
        throw ArgumentOutOfRangeException();
    }
    return {zAngle, IsFlipped(orientation.Flip) ? 180.0f : 0.0f};
}

BoolMatrix4x4 ToBoolMatrix4x4(const BoolMatrix4x4& matrix, const Orientation2& orientation) {
    return BoolMatrix4x4::ToBoolMatrix4x4(matrix, orientation);
}

// Runs the full parse and discards the grid, so it accepts exactly the texts that the
// BoolMatrix4x4 text constructor takes without throwing.
bool IsBoolMatrix4x4(std::string_view text) {
    return BoolMatrix4x4::TryParse(text).has_value();
}

} // namespace Nodus::Conversion
