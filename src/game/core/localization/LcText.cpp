/*
 * Reads a binary language table in two stages: the constructor walks the index once and notes
 * where each text starts, and FindText decodes a text when its id is first asked for. Each
 * decoding attempt ends either in the cache of texts or in the set of broken ids, so no id is
 * decoded or logged twice. Text offsets are not checked while the index is read; Decode checks
 * them against the block before it touches any byte. Lookups change the caches without a lock.
 */
#include "game/core/localization/LcText.h"

#include "host/content/Resources.h"
#include "host/platform/Logger.h"
#include "nodus/base/Exceptions.h"
#include "nodus/conversion/Utf16.h"

#include <fmt/format.h>

#include <cstddef>

namespace Assets::Scripts::Core::Localization {
namespace {

// Bytes taken by each count, length and offset in the block.
constexpr std::size_t IntSize = 4;

} // namespace

// The try covers the member initializers as well as the body. When the handler of a constructor's
// try block ends, the language rethrows the exception by itself, and the handler may not touch the
// members, so it uses only the exception's message.
LcText::LcText(std::span<const std::uint8_t> block, std::string name) try
    : mBuffer(block.begin(), block.end()), mName(std::move(name)) {
    const std::size_t size = mBuffer.size();
    if (size < IntSize)
        throw Nodus::FormatException(
            fmt::format("The language table {} of {} bytes holds no entry count.", mName, size));
    const std::int32_t count = ReadInt32(0);
    if (count < 0)
        throw Nodus::FormatException(
            fmt::format("The language table {} has a negative entry count ({}).", mName, count));

    // Every entry takes at least 24 bytes, so a count beyond the block fails at the first entry that does not
    // fit, before anything grows with the count.
    std::size_t position = IntSize;
    for (std::int32_t entry = 0; entry < count; ++entry) {
        const auto fail = [&](const std::string& what) {
            return Nodus::FormatException(
                fmt::format("The language table {}: entry {} of {} {}.", mName, entry, count, what));
        };
        // The checks in this loop keep position at or below size, so the unsigned subtraction
        // cannot wrap.
        if (size - position < IntSize)
            throw fail(fmt::format("starts past the end of the block ({} bytes)", size));
        const std::int32_t length = ReadInt32(position);
        position += IntSize;
        if (length < 0) throw fail(fmt::format("has a negative id length ({})", length));
        if (length < Nodus::GuidEx::PackedSize)
            throw fail(fmt::format("has an id of {} bytes, under the 16 of an id", length));
        // One check covers the id and the offset after it: an id of 16 bytes needs 20 bytes left.
        // The length is known not to be negative here, so the cast keeps its value.
        if (size - position < static_cast<std::size_t>(length) + IntSize)
            throw fail(fmt::format("runs past the end of the block ({} bytes)", size));
        const Nodus::GuidEx id(
            std::span<const std::uint8_t>(mBuffer).subspan(position, Nodus::GuidEx::PackedSize));
        // Steps over the stored length and not just the bytes used: after an id of 20 bytes,
        // position still lands on the text offset.
        position += static_cast<std::size_t>(length);
        const std::int32_t offset = ReadInt32(position);
        position += IntSize;
        // A repeated id fails before it reaches mIds, so the list and the map hold the same ids.
        if (!mOffsets.emplace(id, offset).second) throw fail(fmt::format("repeats the id {}", id.ToString()));
        mIds.push_back(id);
    }
    // FindText looks in mStrings first, so an index entry under the empty id would never be
    // decoded.
    mStrings.emplace(Nodus::GuidEx::Empty, std::string());
} catch (const std::exception& e) {
    // A pack that cannot be read is the content's fault, whoever loads it; the failure goes on to the loader.
    Host::ReportContentError(e.what());
}

// The caller must make sure that four bytes are there. They are joined low byte first whatever the
// machine's own order, so 2, 1, 0, 0 reads as 258. Widening to unsigned before the shift keeps a
// high byte of 128 or more from overflowing a signed int.
std::int32_t LcText::ReadInt32(std::size_t position) const {
    const std::uint32_t value = static_cast<std::uint32_t>(mBuffer[position]) |
                                static_cast<std::uint32_t>(mBuffer[position + 1]) << 8 |
                                static_cast<std::uint32_t>(mBuffer[position + 2]) << 16 |
                                static_cast<std::uint32_t>(mBuffer[position + 3]) << 24;
    return static_cast<std::int32_t>(value);
}

// On failure text is left untouched and only problem is set.
bool LcText::Decode(std::int32_t offset, std::string& text, std::string& problem) const {
    const std::size_t size = mBuffer.size();
    // Each test protects the next: the sign before the cast, the upper bound before the
    // subtraction. An offset equal to size gets past the second test and fails the third, with 0
    // bytes left of the 4 needed.
    if (offset < 0 || static_cast<std::size_t>(offset) > size ||
        size - static_cast<std::size_t>(offset) < IntSize) {
        problem = fmt::format("its offset {} lies outside the block of {} bytes", offset, size);
        return false;
    }
    const auto start = static_cast<std::size_t>(offset);
    const std::int32_t characters = ReadInt32(start);
    if (characters < 0) {
        problem = fmt::format("its character count at {} is negative ({})", offset, characters);
        return false;
    }
    const std::size_t units = static_cast<std::size_t>(characters);
    // Halving the bytes left avoids doubling a large count, which could overflow. With 11 bytes
    // left, 5 units fit and 6 fail.
    if ((size - start - IntSize) / 2 < units) {
        problem = fmt::format("its {} characters at {} run past the end of the block of {} bytes", characters,
                              offset, size);
        return false;
    }
    std::u16string decoded(units, u'\0');
    for (std::size_t i = 0; i < units; ++i) {
        // With the text at 100, unit 3 starts at 100 + 4 + 6 = 110, low byte first.
        const std::size_t at = start + IntSize + 2 * i;
        decoded[i] = static_cast<char16_t>(mBuffer[at] | mBuffer[at + 1] << 8);
    }
    text = Nodus::Conversion::ToWellFormedUtf8(decoded);
    return true;
}

const std::string* LcText::FindText(const Nodus::GuidEx& id) {
    if (const auto cached = mStrings.find(id); cached != mStrings.end()) return &cached->second;
    const auto indexed = mOffsets.find(id);
    if (indexed == mOffsets.end() || mBroken.contains(id)) return nullptr;
    std::string text;
    std::string problem;
    if (!Decode(indexed->second, text, problem)) {
        // Later lookups of this id stop at the check above, without a new attempt or log line.
        mBroken.insert(id);
        Host::LogError(
            fmt::format("The language table {}: the text of {} cannot be read, {}; it reads as missing.",
                        mName, id.ToString(), problem));
        return nullptr;
    }
    // Growing an unordered_map does not move its elements, so pointers handed out earlier stay
    // valid.
    return &mStrings.emplace(id, std::move(text)).first->second;
}

std::string LcText::GetText(const Nodus::GuidEx& id) {
    if (const std::string* text = FindText(id)) return *text;
    return "text by identifier " + id.ToString() + " not found";
}

} // namespace Assets::Scripts::Core::Localization
