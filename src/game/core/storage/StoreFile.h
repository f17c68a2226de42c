#pragma once

#include "nodus/memory/MemoryPacking.h"
#include "nodus/memory/StoragePool.h"
#include "nodus/variant/Var.h"

#include <array>
#include <cstdint>
#include <exception>
#include <span>
#include <string_view>
#include <vector>

namespace Assets::Scripts::Core::Storage {

// The bytes of the key file and of the store files.
//
// Key file: the 16 key bytes, then their MD5 digest.
// Store file: a plain salt byte, then the int32 version, the tree's byte form and its MD5 digest, each byte
// at file offset i >= 1 stored as (plain + salt + key[i mod 16]) mod 256. The digest covers the byte form
// only.
class StoreFile {
public:
    using Key = std::array<std::uint8_t, 16>;

    static constexpr std::int32_t KeyFileSize = 32;
    static constexpr std::int32_t Version = 1;
    // Salt, version and digest around the payload.
    static constexpr std::int32_t FrameSize = 1 + 4 + 16;
    // Store files stay under a few kilobytes: a larger one is refused unread as damaged.
    static constexpr std::uintmax_t MaxFileSize = std::uintmax_t{16} * 1024 * 1024;
    static constexpr std::string_view VersionFailure = "Version not supported.";
    static constexpr std::string_view DigestFailure = "Data corrupted.";

    StoreFile() = delete;

    static std::vector<std::uint8_t> PackKey(const Key& key);
    // Fails with "Error in data size." or "Data corrupted.".
    static Key UnpackKey(std::span<const std::uint8_t> bytes);

    // The file bytes of the tree; the packer comes from the pool and goes back to it. A key that is not 16
    // bytes long is refused: nothing is scrambled with a missing key.
    static std::vector<std::uint8_t> Pack(const Nodus::Variant::Var& tree, std::span<const std::uint8_t> key,
                                          std::uint8_t salt, Nodus::StoragePool<Nodus::MemoryPacking>& pool);
    // The tree of the file bytes, unscrambled in place. Fails with "No data.", "Version not supported." or
    // "Data corrupted.", or as the tree's byte form reader does.
    static Nodus::Variant::Var Unpack(std::vector<std::uint8_t> bytes, std::span<const std::uint8_t> key);

    // A new salt for each save; any thread.
    static std::uint8_t NewSalt();
    // A failure of Unpack that a file written with another key meets: its version or its digest.
    static bool IsKeyCheckFailure(const std::exception& failure);

private:
    static void RequireKey(std::span<const std::uint8_t> key);
};

} // namespace Assets::Scripts::Core::Storage
