#include "game/core/storage/StoreFile.h"
#include "game/core/storage/UserLevelInfo.h"

#include "nodus/base/Bounds2i.h"
#include "nodus/base/Exceptions.h"
#include "nodus/conversion/ConversionBytes.h"
#include "nodus/memory/MemoryPacking.h"
#include "nodus/memory/StoragePool.h"
#include "nodus/variant/Var.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Reads arbitrary bytes as a store file under a fixed key, and once more as the payload of a file whose frame
// and digest are right, so that the tree reader behind the digest sees arbitrary bytes too. A file either
// fails with a framework failure or gives a tree that saves and reads back to the same byte form; the level
// records in a list root are read as the level store reads them and refitted. Anything else aborts so that
// the fuzzer reports it.
namespace {

using Assets::Scripts::Core::Storage::StoreFile;
using Assets::Scripts::Core::Storage::UserLevelInfo;
using Nodus::Variant::Var;

// The key of the seed files in fuzz/corpus/store_file.
constexpr StoreFile::Key kKey = {0x3a, 0x91, 0x07, 0xfe, 0x5c, 0x22, 0xb8, 0x40,
                                 0x11, 0xd3, 0x6e, 0x9f, 0x80, 0x01, 0x7c, 0xe5};

[[noreturn]] void Fault(const char* what, const std::string& detail) {
    std::fprintf(stderr, "%s: %s\n", what, detail.c_str());
    std::abort();
}

Nodus::StoragePool<Nodus::MemoryPacking>& Pool() {
    static Nodus::StoragePool<Nodus::MemoryPacking> pool;
    return pool;
}

std::vector<std::uint8_t> ByteForm(const Var& tree) {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(Var::GetBinarySize(tree)));
    Nodus::MemoryPacking packing{std::span<std::uint8_t>(bytes)};
    Var::SaveToMemoryBinary(packing, tree);
    if (static_cast<std::size_t>(packing.Offset()) != bytes.size()) Fault("byte form", "size mismatch");
    return bytes;
}

void CheckRecord(const Var& item) {
    UserLevelInfo info;
    try {
        info = UserLevelInfo::Unpacking(item);
    } catch (const Nodus::Exception&) {
        return;
    }
    const std::optional<std::int64_t> area = UserLevelInfo::AreaOf(info.Bounds);
    if (!area || info.Visibility.size() != static_cast<std::size_t>(*area))
        Fault("record", "a mask that does not cover its bounds survived the read");

    const UserLevelInfo again = UserLevelInfo::Unpacking(info.Packing());
    if (again.Visibility != info.Visibility || !(again.Bounds == info.Bounds) || again.Id != info.Id)
        Fault("record", "a record does not read back as it was written");

    info.SetActualBounds(Nodus::Bounds2i(-3, 2, 5, 9));
    if (info.Visibility.size() != 56u) Fault("record", "a refit mask does not cover the level");
}

// Salt, version 1, the payload and its digest, scrambled as a save would.
std::vector<std::uint8_t> Framed(std::span<const std::uint8_t> payload, std::uint8_t salt) {
    std::vector<std::uint8_t> file{salt, 1, 0, 0, 0};
    file.insert(file.end(), payload.begin(), payload.end());
    const std::vector<std::uint8_t> digest = Nodus::Conversion::ByteArrayToMd5(payload);
    file.insert(file.end(), digest.begin(), digest.end());
    for (std::size_t i = 1; i < file.size(); ++i)
        file[i] = static_cast<std::uint8_t>(file[i] + salt + kKey[i % 16]);
    return file;
}

void ReadFile(std::vector<std::uint8_t> file, std::uint8_t salt) {
    Var tree = nullptr;
    try {
        tree = StoreFile::Unpack(std::move(file), kKey);
    } catch (const Nodus::Exception& e) {
        if (std::string_view(e.what()).empty()) Fault("failure", "a failure without a message");
        return;
    }
    if (!tree) Fault("read", "a file read to no tree");

    const Var again = StoreFile::Unpack(StoreFile::Pack(tree, kKey, salt, Pool()), kKey);
    if (ByteForm(again) != ByteForm(tree)) Fault("round trip", "a saved tree reads back differently");

    if (tree.IsList())
        for (std::int32_t i = 0; i < tree.Count(); ++i) CheckRecord(tree.GetValue(i));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const std::uint8_t salt = size != 0 ? data[0] : 0;
    ReadFile(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), salt);
    ReadFile(Framed(bytes, salt), salt);
    return 0;
}
