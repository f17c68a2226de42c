#pragma once

#include "nodus/base/GuidEx.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace LocalizationTests {

// A language table written field by field from its layout: little-endian 32-bit signed integers, id bytes
// and UTF-16LE code units, in whatever order and with whatever values a case needs.
class TableBytes {
public:
    TableBytes& Int(std::int32_t value) {
        const auto bits = static_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8)
            mBytes.push_back(static_cast<std::uint8_t>(bits >> shift));
        return *this;
    }
    // The packed form: each of the four words little-endian.
    TableBytes& Id(const Nodus::GuidEx& id) {
        for (const std::uint32_t word : {id.Word03(), id.Word47(), id.Word8B(), id.WordCF()})
            Int(static_cast<std::int32_t>(word));
        return *this;
    }
    TableBytes& Bytes(std::initializer_list<std::uint8_t> bytes) {
        mBytes.insert(mBytes.end(), bytes);
        return *this;
    }
    TableBytes& Units(const std::u16string& units) {
        for (const char16_t unit : units) {
            mBytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
            mBytes.push_back(static_cast<std::uint8_t>(unit >> 8));
        }
        return *this;
    }
    // A character count and its units.
    TableBytes& Text(const std::u16string& units) {
        Int(static_cast<std::int32_t>(units.size()));
        return Units(units);
    }

    std::int32_t Size() const { return static_cast<std::int32_t>(mBytes.size()); }
    const std::vector<std::uint8_t>& Data() const { return mBytes; }
    std::string String() const { return {mBytes.begin(), mBytes.end()}; }

private:
    std::vector<std::uint8_t> mBytes;
};

// The usual table: per entry the length 16, the id and its offset, then the texts in the entries' order.
inline TableBytes SimpleTable(const std::vector<std::pair<Nodus::GuidEx, std::u16string>>& texts) {
    TableBytes table;
    table.Int(static_cast<std::int32_t>(texts.size()));
    std::int32_t offset = 4 + 24 * static_cast<std::int32_t>(texts.size());
    for (const auto& [id, text] : texts) {
        table.Int(16).Id(id).Int(offset);
        offset += 4 + 2 * static_cast<std::int32_t>(text.size());
    }
    for (const auto& [id, text] : texts) table.Text(text);
    return table;
}

// The language list asset: {language, native name, table file}; each table file is a .bytes of the content,
// named with its extension, as a source of the same name may lie beside it.
inline std::string PackList(const std::vector<std::tuple<int, std::string, std::string>>& packs) {
    std::string items;
    for (const auto& [language, name, table] : packs) {
        if (!items.empty()) items += ", ";
        items += "{\"Language\": " + std::to_string(language) + ", \"NativeName\": \"" + name +
                 "\", \"NativeFlag\": null, \"Asset\": {\"asset\": \"" + table + "\"}}";
    }
    return R"({"type": "LocalizationManager", "fields": {"Packs": [)" + items + "]}}";
}

} // namespace LocalizationTests
