/*
 * Implements a tagged scalar whose value word m03 has a meaning only together with its type word
 * m47. Typed reads, comparisons and arithmetic look at the tags first and throw on a mismatch;
 * only then do they use the unchecked Get readers. The arithmetic operators all go through Compute
 * and the ordering operators through Order, so their shared rules live there. Packing and
 * UnpackingParam copy both words as they are, so an unknown tag survives the round trip and fails
 * later, when text or equality is asked for.
 */
#include "nodus/base/Param.h"

#include "nodus/base/ConversionParam.h"
#include "nodus/base/Exceptions.h"
#include "nodus/base/Math.h"
#include "nodus/conversion/ConversionNumbers.h"

#include <limits>

namespace Nodus {

namespace {

constexpr std::uint32_t kBool = static_cast<std::uint32_t>(ParamType::Bool);
constexpr std::uint32_t kInt = static_cast<std::uint32_t>(ParamType::Int);
constexpr std::uint32_t kFloat = static_cast<std::uint32_t>(ParamType::Float);

// Both texts are built before the message, so an invalid Param fails with no message.
std::string Fill(std::string_view before, Param l, std::string_view middle, Param r) {
    std::string left = l.ToString();
    std::string right = r.ToString();
    std::string message(before);
    message += left;
    message += middle;
    message += right;
    return message;
}

[[noreturn]] void ThrowTypeMismatch(Param l, Param r) {
    throw Exception(Fill("variable types must be the same, left: ", l, " right: ", r));
}

[[noreturn]] void ThrowImpossibleCast(Param p, ParamType to) {
    throw Exception("impossible cast: " + Conversion::ToString(p.Type()) + " to " + Conversion::ToString(to));
}

enum class Op { Add, Sub, Mul, Div };

// Int arithmetic wraps like two's complement hardware; the two divisions the
// language leaves undefined get fixed results.
std::int32_t IntOp(Op op, std::int32_t l, std::int32_t r) {
    // Signed overflow is undefined, so the sums run on unsigned words: 2147483647 + 1 comes out as
    // -2147483648.
    const auto ul = static_cast<std::uint32_t>(l);
    const auto ur = static_cast<std::uint32_t>(r);
    switch (op) {
    case Op::Add:
        return static_cast<std::int32_t>(ul + ur);
    case Op::Sub:
        return static_cast<std::int32_t>(ul - ur);
    case Op::Mul:
        return static_cast<std::int32_t>(ul * ur);
    case Op::Div:
        if (r == 0) return 0;
        // The true quotient, 2147483648, does not fit; the wrapped result is the dividend itself.
        if (l == std::numeric_limits<std::int32_t>::min() && r == -1) return l;
        // Rounds towards zero, so -7 / 2 is -3.
        return l / r;
    }
    return 0;
}

float FloatOp(Op op, float l, float r) {
    switch (op) {
    case Op::Add:
        return l + r;
    case Op::Sub:
        return l - r;
    case Op::Mul:
        return l * r;
    case Op::Div:
        // Zero is not special here, unlike in IntOp: with IEEE floats the result is an infinity or
        // NaN.
        return l / r;
    }
    return 0.0f;
}

// Int and Float never mix: the tags must be equal before any value is read.
Param Compute(Op op, Param l, Param r) {
    if (l.Type47() != r.Type47()) ThrowTypeMismatch(l, r);
    if (l.Type47() == kFloat) return Param(FloatOp(op, Param::GetFloat(l), Param::GetFloat(r)));
    if (l.Type47() == kInt) {
        // The Int result is computed first and converted afterwards, so 7 / 2 gives 3.0 and not
        // 3.5. A float holds 24 significant bits, so larger results may be rounded: 16777217
        // becomes 16777216.
        return Param(static_cast<float>(IntOp(op, Param::GetInt(l), Param::GetInt(r))));
    }
    // Only two Bools or two Params with the same unknown tag get this far. For unknown tags, Fill
    // throws from ToString before the message is complete.
    switch (op) {
    case Op::Add:
        throw Exception(Fill("impossible to perform a mathematical operation (+): ", l, " right: ", r));
    case Op::Sub:
        throw Exception(Fill("impossible to perform a mathematical operation (-), left: ", l, " right: ", r));
    case Op::Mul:
        throw Exception(Fill("impossible to perform a mathematical operation (*): ", l, " right: ", r));
    case Op::Div:
        throw Exception(Fill("impossible to perform a mathematical operation (/): ", l, " right: ", r));
    }
    throw Exception();
}

void CheckRange(std::size_t size, int offset) {
    // The offset is compared with the size before the subtraction, which would otherwise wrap to a
    // huge unsigned number. With 10 bytes, offset 2 leaves exactly 8 and passes, while offset 3
    // leaves 7 and throws.
    if (offset < 0 || static_cast<std::size_t>(offset) > size ||
        size - static_cast<std::size_t>(offset) < 8) {
        throw IndexOutOfRangeException();
    }
}

// Shifts put the lowest byte first whatever the byte order of the host, so packed data can move
// between machines.
void WriteParamWord(std::span<std::uint8_t> buffer, std::size_t at, std::uint32_t word) {
    buffer[at] = static_cast<std::uint8_t>(word);
    buffer[at + 1] = static_cast<std::uint8_t>(word >> 8);
    buffer[at + 2] = static_cast<std::uint8_t>(word >> 16);
    buffer[at + 3] = static_cast<std::uint8_t>(word >> 24);
}

std::uint32_t ReadParamWord(std::span<const std::uint8_t> buffer, std::size_t at) {
    // Each byte is widened before its shift, because a promoted int could not hold a top byte of
    // 128 or more shifted by 24.
    return static_cast<std::uint32_t>(buffer[at]) | (static_cast<std::uint32_t>(buffer[at + 1]) << 8) |
           (static_cast<std::uint32_t>(buffer[at + 2]) << 16) |
           (static_cast<std::uint32_t>(buffer[at + 3]) << 24);
}

} // namespace

Param::Param(std::string_view value) : Param(Conversion::ToParam(value)) {}

Param::operator bool() const {
    if (m47 != kBool) ThrowImpossibleCast(*this, ParamType::Bool);
    return GetBool(*this);
}

Param::operator std::int32_t() const {
    if (m47 != kInt) ThrowImpossibleCast(*this, ParamType::Int);
    return GetInt(*this);
}

Param::operator float() const {
    if (m47 != kFloat) ThrowImpossibleCast(*this, ParamType::Float);
    return GetFloat(*this);
}

std::string Param::ToString() const {
    switch (m47) {
    case kBool:
        return Conversion::ToString(GetBool(*this));
    case kInt:
        return Conversion::ToString(GetInt(*this));
    case kFloat:
        return Conversion::ToString(GetFloat(*this));
    default:
        throw Exception();
    }
}

bool Param::Equals(const std::any& obj) const {
    // The pointer form of any_cast yields null for a foreign or empty object instead of throwing.
    const Param* other = std::any_cast<Param>(&obj);
    // A held Param with another tag still reaches operator==, which throws rather than giving
    // false.
    return other != nullptr && *this == *other;
}

std::int32_t Param::GetHashCode() const {
    // The unsigned product wraps without undefined behaviour. Int 5 hashes to 5 * 1 = 5, and both
    // Bools hash to 0 because their tag is 0.
    return static_cast<std::int32_t>(m03 * m47);
}

bool Param::operator!() const {
    if (m47 != kBool) throw Exception("cannot invert operation (!): " + ToString());
    return !GetBool(*this);
}

// Values of different types are an error, not merely unequal, so callers that may hold mixed types
// must compare Type first.
bool operator==(Param l, Param r) {
    if (l.m47 != r.m47) ThrowTypeMismatch(l, r);
    switch (l.m47) {
    case kFloat:
        return Math::CompareFloat(Param::GetFloat(l), Param::GetFloat(r));
    case kInt:
        return l.m03 == r.m03;
    case kBool:
        // Compares the lowest bit alone, so a raw word of 3 equals true.
        return Param::GetBool(l) == Param::GetBool(r);
    default:
        throw Exception();
    }
}

namespace {

// Ordering has no tolerance; Bool and invalid types order as false.
template <typename Compare> bool Order(Param l, Param r, Compare compare) {
    if (l.Type47() != r.Type47()) ThrowTypeMismatch(l, r);
    if (l.Type47() == kFloat) return compare(Param::GetFloat(l), Param::GetFloat(r));
    if (l.Type47() == kInt) return compare(Param::GetInt(l), Param::GetInt(r));
    return false;
}

} // namespace

bool operator<(Param l, Param r) {
    return Order(l, r, [](auto a, auto b) { return a < b; });
}

bool operator>(Param l, Param r) {
    return Order(l, r, [](auto a, auto b) { return a > b; });
}

// Two equal Bools give false here although == gives true, since Order never compares them.
bool operator<=(Param l, Param r) {
    return Order(l, r, [](auto a, auto b) { return a <= b; });
}

bool operator>=(Param l, Param r) {
    return Order(l, r, [](auto a, auto b) { return a >= b; });
}

Param operator+(Param l, Param r) {
    return Compute(Op::Add, l, r);
}
Param operator-(Param l, Param r) {
    return Compute(Op::Sub, l, r);
}
Param operator*(Param l, Param r) {
    return Compute(Op::Mul, l, r);
}
Param operator/(Param l, Param r) {
    return Compute(Op::Div, l, r);
}

void Param::Packing(std::span<std::uint8_t> buffer, int offset, Param value) {
    // Runs before the first write, so a failing call leaves the buffer unchanged.
    CheckRange(buffer.size(), offset);
    const auto at = static_cast<std::size_t>(offset);
    // Int 5 becomes the bytes 5, 0, 0, 0 for the value and 1, 0, 0, 0 for the tag.
    WriteParamWord(buffer, at, value.m03);
    WriteParamWord(buffer, at + 4, value.m47);
}

void Param::Packing(std::span<std::uint8_t> buffer, int* offset, Param value) {
    // Throws before the offset moves, so a failed call leaves the caller's position where it was.
    Packing(buffer, *offset, value);
    *offset += PackedSize;
}

Param Param::UnpackingParam(std::span<const std::uint8_t> buffer, int offset) {
    CheckRange(buffer.size(), offset);
    const auto at = static_cast<std::size_t>(offset);
    return Param(ReadParamWord(buffer, at), ReadParamWord(buffer, at + 4));
}

Param Param::UnpackingParam(std::span<const std::uint8_t> buffer, int* offset) {
    // As in the running Packing, the offset advances only after a successful read.
    const Param value = UnpackingParam(buffer, *offset);
    *offset += PackedSize;
    return value;
}

} // namespace Nodus
