#pragma once

#include "nodus/base/GuidEx.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Assets::Scripts::Core::Localization {

// One language table: a block of little-endian 32-bit signed integers and UTF-16 texts. At 0 the entry count;
// per entry an id length (at least 16), the id bytes (the packed GuidEx in the first 16, the rest skipped)
// and the absolute offset of its text; at an offset the count of UTF-16 code units and the units.
// Construction reads the index only; a text is decoded on its first lookup and kept. Ids may share a text.
class LcText {
public:
    // Keeps a copy of the block. A block whose index breaks the layout (no count, a negative count or
    // length, an entry past the end, an id under 16 bytes, an id twice) throws FormatException naming the
    // table and the entry. The name is what messages call the table.
    LcText(std::span<const std::uint8_t> block, std::string name);

    // The text of the id; none when the index lacks it or its text does not lie inside the block (logged
    // once per id). The empty id is always the empty text. The pointer stays valid for the table's life.
    const std::string* FindText(const Nodus::GuidEx& id);
    // FindText, or "text by identifier <32 digits> not found".
    std::string GetText(const Nodus::GuidEx& id);

    const std::string& Name() const { return mName; }
    // The ids of the index, in the block's order.
    const std::vector<Nodus::GuidEx>& Ids() const { return mIds; }

private:
    std::int32_t ReadInt32(std::size_t position) const;
    // The decoded text at the offset, or the reason it cannot be read.
    bool Decode(std::int32_t offset, std::string& text, std::string& problem) const;

    std::vector<std::uint8_t> mBuffer;
    std::string mName;
    std::vector<Nodus::GuidEx> mIds;
    std::unordered_map<Nodus::GuidEx, std::int32_t> mOffsets;
    std::unordered_map<Nodus::GuidEx, std::string> mStrings;
    // Ids whose text lies outside the block, logged already.
    std::unordered_set<Nodus::GuidEx> mBroken;
};

} // namespace Assets::Scripts::Core::Localization
