/*
 * Frames a variant tree as the bytes of a store file and takes it apart again, and does the same
 * for the key file. Pack writes the tree through a pooled packer, adds salt, version and digest,
 * and scrambles the result as its last step. Unpack goes the opposite way: it unscrambles first,
 * then checks version and digest, and only then lets the reader parse the payload. Both directions
 * share the offsets below and the same key check, so a change to the layout must be made in both.
 */
#include "game/core/storage/StoreFile.h"

#include "nodus/base/Exceptions.h"
#include "nodus/conversion/ConversionBytes.h"
#include "nodus/memory/MemoryUnpacking.h"

#include <algorithm>
#include <limits>
#include <random>
#include <string>

namespace Assets::Scripts::Core::Storage {

using Nodus::Variant::Var;

namespace {

// The salt is byte 0, the version bytes 1 to 4, the payload starts at byte 5, and the digest is
// the last 16 bytes.
constexpr std::size_t kVersionOffset = 1;
constexpr std::size_t kPayloadOffset = 5;
constexpr std::size_t kDigestSize = 16;

// Lowest byte first whatever the machine's own order, so 1 is stored as 1, 0, 0, 0. The shifts
// work on the unsigned word, which keeps negative values well defined.
void WriteInt32(std::vector<std::uint8_t>& bytes, std::size_t at, std::int32_t value) {
    const auto word = static_cast<std::uint32_t>(value);
    for (std::size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(word >> (8 * i));
}

std::int32_t ReadInt32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    std::uint32_t word = 0;
    for (std::size_t i = 0; i < 4; ++i) word |= static_cast<std::uint32_t>(bytes[at + i]) << (8 * i);
    return static_cast<std::int32_t>(word);
}

// Every byte after the salt moves by the salt and the key byte of its file offset; `sign` -1 undoes it.
void Scramble(std::vector<std::uint8_t>& bytes, std::span<const std::uint8_t> key, int sign) {
    // The loop starts at 1, so the salt stays plain and the load can compute the same shifts from
    // it. The buffer must hold at least this byte.
    const std::uint8_t salt = bytes[0];
    for (std::size_t i = 1; i < bytes.size(); ++i) {
        const auto shift = static_cast<std::uint8_t>(salt + key[i % 16]);
        // With salt 10 and key byte 20 the shift is 30: a plain 250 becomes 280 mod 256 = 24, and
        // on the way back 24 - 30 = -6 wraps to 250.
        bytes[i] = static_cast<std::uint8_t>(sign > 0 ? bytes[i] + shift : bytes[i] - shift);
    }
}

// Gives a pooled packer back however the save ends.
class PackerLease {
public:
    explicit PackerLease(Nodus::MemoryPacking* packer) : mPacker(packer) {}
    PackerLease(const PackerLease&) = delete;
    PackerLease& operator=(const PackerLease&) = delete;
    ~PackerLease() { mPacker->Dispose(); }
    Nodus::MemoryPacking& operator*() const { return *mPacker; }

private:
    Nodus::MemoryPacking* mPacker;
};

} // namespace

std::vector<std::uint8_t> StoreFile::PackKey(const Key& key) {
    std::vector<std::uint8_t> bytes(key.begin(), key.end());
    const std::vector<std::uint8_t> digest = Nodus::Conversion::ByteArrayToMd5(key);
    bytes.insert(bytes.end(), digest.begin(), digest.end());
    return bytes;
}

StoreFile::Key StoreFile::UnpackKey(std::span<const std::uint8_t> bytes) {
    // An exact size keeps the copy of 16 bytes and the comparison from byte 16 on within the
    // input.
    if (bytes.size() != static_cast<std::size_t>(KeyFileSize)) throw Nodus::Exception("Error in data size.");
    Key key{};
    std::copy_n(bytes.begin(), key.size(), key.begin());
    const std::vector<std::uint8_t> digest = Nodus::Conversion::ByteArrayToMd5(key);
    if (!std::equal(digest.begin(), digest.end(), bytes.begin() + 16))
        throw Nodus::Exception("Data corrupted.");
    return key;
}

std::vector<std::uint8_t> StoreFile::Pack(const Var& tree, std::span<const std::uint8_t> key,
                                          std::uint8_t salt, Nodus::StoragePool<Nodus::MemoryPacking>& pool) {
    RequireKey(key);
    const std::int32_t size = Var::GetBinarySize(tree);
    // The lease lives to the end of the function because the payload below is a view into the
    // packer's buffer.
    const PackerLease packer(pool.CreateStorage(size));
    Var::SaveToMemoryBinary(*packer, tree);
    const std::int32_t written = (*packer).Offset();
    // The packer was requested for the computed size, so a different count means the size
    // computation and the writer disagree; such a tree is not framed.
    if (written != size)
        throw Nodus::InvalidOperationException("the tree's byte form did not fill its computed size");
    const std::span<const std::uint8_t> payload = (*packer).Buffer().first(static_cast<std::size_t>(written));

    // A payload of 100 bytes makes a file of 121, with the digest at bytes 105 to 120.
    std::vector<std::uint8_t> bytes(FrameSize + payload.size());
    bytes[0] = salt;
    WriteInt32(bytes, kVersionOffset, Version);
    std::copy(payload.begin(), payload.end(), bytes.begin() + kPayloadOffset);
    const std::vector<std::uint8_t> digest = Nodus::Conversion::ByteArrayToMd5(payload);
    std::copy(digest.begin(), digest.end(),
              bytes.begin() + static_cast<std::ptrdiff_t>(kPayloadOffset + payload.size()));
    // Runs after the digest is in place, since the digest is taken over the plain payload and is
    // itself scrambled.
    Scramble(bytes, key, +1);
    return bytes;
}

Var StoreFile::Unpack(std::vector<std::uint8_t> bytes, std::span<const std::uint8_t> key) {
    RequireKey(key);
    // A frame alone, 21 bytes, is refused too: the payload needs at least one byte. This also
    // makes the subtractions below unable to wrap.
    if (bytes.size() <= static_cast<std::size_t>(FrameSize)) throw Nodus::Exception("No data.");
    // The reader's offsets are 32-bit.
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw Nodus::Exception("Data corrupted.");
    Scramble(bytes, key, -1);
    // The version bytes depend only on the salt and key bytes 1 to 4. A key that differs elsewhere
    // passes here and is left to the digest check.
    if (ReadInt32(bytes, kVersionOffset) != Version) throw Nodus::Exception(std::string(VersionFailure));

    const std::size_t end = bytes.size() - kDigestSize;
    const std::span<const std::uint8_t> payload(bytes.data() + kPayloadOffset, end - kPayloadOffset);
    const std::vector<std::uint8_t> digest = Nodus::Conversion::ByteArrayToMd5(payload);
    if (!std::equal(digest.begin(), digest.end(), bytes.begin() + static_cast<std::ptrdiff_t>(end)))
        throw Nodus::Exception(std::string(DigestFailure));

    // The reader sees the payload only, never the digest after it.
    Nodus::MemoryUnpacking reader(std::span<std::uint8_t>(bytes.data(), end),
                                  static_cast<std::int32_t>(kPayloadOffset));
    Var tree = Var::LoadFromMemoryBinary(reader);
    if (!tree) throw Nodus::FormatException("the store's tree could not be read");
    return tree;
}

// Each thread has its own engine, seeded at its first call, so no lock is needed.
std::uint8_t StoreFile::NewSalt() {
    thread_local std::mt19937 engine{std::random_device{}()};
    return static_cast<std::uint8_t>(engine() % 256u);
}

// The match is by message text, so Unpack must keep throwing these two constants.
bool StoreFile::IsKeyCheckFailure(const std::exception& failure) {
    const std::string_view message = failure.what();
    return message == VersionFailure || message == DigestFailure;
}

// Must run before Scramble, which indexes the key up to 15 without a check of its own.
void StoreFile::RequireKey(std::span<const std::uint8_t> key) {
    if (key.size() != std::tuple_size_v<Key>)
        throw Nodus::InvalidOperationException("The save container has no key yet.");
}

} // namespace Assets::Scripts::Core::Storage
