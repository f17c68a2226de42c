#include "nodus/base/Version.h"

#include "nodus/base/Exceptions.h"
#include "nodus/conversion/ConversionNumbers.h"

namespace Nodus {

namespace {

std::vector<std::string_view> SplitAtPoints(std::string_view text) {
    std::vector<std::string_view> blocks;
    std::size_t start = 0;
    for (;;) {
        std::size_t point = text.find('.', start);
        blocks.push_back(text.substr(start, point - start));
        if (point == std::string_view::npos) return blocks;
        start = point + 1;
    }
}

std::uint32_t ReadVersionWord(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

void WriteVersionWord(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t word) {
    for (std::size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(word >> (8 * i));
}

} // namespace

const Version Version::Empty{};

Version::Version(std::string_view version) {
    if (version.empty()) return;
    std::vector<std::string_view> blocks = SplitAtPoints(version);
    if (blocks.size() != 2 && blocks.size() != 4)
        throw FormatException("The version must contain 2 or 4 blocks separated by a dot.");
    for (std::string_view block : blocks) {
        if (!Conversion::IsUInt32(block))
            throw FormatException("In a expression: " + std::string(version) +
                                  ", it is not possible to convert the sequence: " + std::string(block) +
                                  " to a number.");
    }
    std::size_t first = blocks.size() - 2;
    std::uint32_t release = Conversion::ToUInt32(blocks[first]);
    std::uint32_t revision = Conversion::ToUInt32(blocks[first + 1]);
    if (release > 999) throw ArgumentOutOfRangeException("The maximum release value: 999.");
    if (revision > 999) throw ArgumentOutOfRangeException("The maximum revision: 999.");
    mRelease = release;
    mRevision = revision;
    if (first == 2) {
        mFourBlocks = true;
        mLeading[0] = Conversion::ToUInt32(blocks[0]);
        mLeading[1] = Conversion::ToUInt32(blocks[1]);
    }
}

Version::Version(std::span<const std::uint8_t> version, int offset) {
    if (offset < 0 || version.size() < 8 || static_cast<std::size_t>(offset) > version.size() - 8)
        throw ArgumentOutOfRangeException();
    auto at = static_cast<std::size_t>(offset);
    mRelease = ReadVersionWord(version, at);
    mRevision = ReadVersionWord(version, at + 4);
}

std::string Version::ToString() const {
    std::string text;
    if (mFourBlocks) {
        text += Conversion::ToString(mLeading[0]);
        text += '.';
        text += Conversion::ToString(mLeading[1]);
        text += '.';
    }
    text += Conversion::ToString(mRelease);
    text += '.';
    text += Conversion::ToString(mRevision);
    return text;
}

std::vector<std::uint8_t> Version::ToByteArray() const {
    std::vector<std::uint8_t> bytes(kPackedSize, 0);
    WriteVersionWord(bytes, 0, mRelease);
    WriteVersionWord(bytes, 4, mRevision);
    return bytes;
}

} // namespace Nodus
