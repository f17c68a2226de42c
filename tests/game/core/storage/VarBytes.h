#pragma once

#include "support/StorageFixture.h"

#include "nodus/memory/MemoryPacking.h"
#include "nodus/memory/MemoryUnpacking.h"
#include "nodus/variant/Var.h"

#include <bit>
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>

namespace Assets::Scripts::Core::Storage::Tests {

// The compact byte form of variant nodes, written out by hand: a scalar is its int32 type, the int32 length
// of its data and the data; a List its type, count and items; a Tree its type, count and per entry the
// key (int32 count of UTF-16 units, then the units) and the value. Texts here are ASCII.

inline Bytes Units(std::string_view ascii) {
    Bytes units;
    for (const char c : ascii) units.insert(units.end(), {static_cast<std::uint8_t>(c), 0x00});
    return units;
}

inline Bytes BoolNode(bool value) {
    return Concat({Int32(1), Int32(1), Bytes{static_cast<std::uint8_t>(value ? 1 : 0)}});
}

inline Bytes IntNode(std::int32_t value) {
    return Concat({Int32(3), Int32(4), Int32(value)});
}

inline Bytes FloatNode(float value) {
    return Concat({Int32(4), Int32(4), Int32(std::bit_cast<std::int32_t>(value))});
}

inline Bytes StringNode(std::string_view ascii) {
    return Concat({Int32(5), Int32(static_cast<std::int32_t>(2 * ascii.size())), Units(ascii)});
}

inline Bytes ListNode(std::initializer_list<Bytes> items) {
    Bytes list = Concat({Int32(8), Int32(static_cast<std::int32_t>(items.size()))});
    for (const Bytes& item : items) list.insert(list.end(), item.begin(), item.end());
    return list;
}

inline Bytes TreeNode(std::initializer_list<std::pair<std::string_view, Bytes>> entries) {
    Bytes tree = Concat({Int32(9), Int32(static_cast<std::int32_t>(entries.size()))});
    for (const auto& [key, value] : entries) {
        const Bytes entry = Concat({Int32(static_cast<std::int32_t>(key.size())), Units(key), value});
        tree.insert(tree.end(), entry.begin(), entry.end());
    }
    return tree;
}

// A tree read back from its byte form.
inline Nodus::Variant::Var FromBytes(Bytes bytes) {
    Nodus::MemoryUnpacking unpacking(std::move(bytes));
    return Nodus::Variant::Var::LoadFromMemoryBinary(unpacking);
}

inline Bytes ToBytes(const Nodus::Variant::Var& value) {
    Bytes bytes(static_cast<std::size_t>(Nodus::Variant::Var::GetBinarySize(value)));
    Nodus::MemoryPacking packing{std::span<std::uint8_t>(bytes)};
    Nodus::Variant::Var::SaveToMemoryBinary(packing, value);
    return bytes;
}

// The payload of a store file scrambled with the tests' key.
inline Bytes PayloadOf(const Bytes& file) {
    const Bytes plain = Unscrambled(file);
    if (plain.size() < 21) return {};
    return Bytes(plain.begin() + 5, plain.end() - 16);
}

} // namespace Assets::Scripts::Core::Storage::Tests
