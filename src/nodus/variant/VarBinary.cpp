/*
 * Turns a variant tree into a flat binary form, reads it back, and computes its size without
 * writing it. A node is a 32-bit tag, then either a byte count with data or a child count with the
 * children, where a keyed child follows its key. AddSize, Write and Reader::Read walk the same
 * layout, so a change to one must be made in all three. Write and Reader are templates over a sink
 * or source: the memory packer and unpacker are handled directly on their bytes, others through
 * their interfaces.
 */
#include "nodus/variant/Var.h"

#include "nodus/base/Exceptions.h"
#include "nodus/conversion/ConversionBytes.h"
#include "nodus/conversion/Utf16.h"
#include "nodus/memory/IPacking.h"
#include "nodus/memory/IUnpacking.h"
#include "nodus/memory/MemoryPacking.h"
#include "nodus/memory/MemoryUnpacking.h"
#include "nodus/variant/VarAccess.h"
#include "nodus/variant/VarBlock.h"
#include "nodus/variant/VariantExceptions.h"

#include <bit>
#include <cstring>
#include <limits>
#include <new>
#include <string>
#include <vector>

namespace Nodus::Variant {

using Node = Var::Node;

namespace {

constexpr std::int64_t kMaxSize = std::numeric_limits<std::int32_t>::max();
// The smallest node is a tag and a count or length; a keyed entry adds at
// least the key's count.
constexpr std::int64_t kMinNodeBytes = 8;
constexpr std::int64_t kMinEntryBytes = 12;

// These three types must have their own cases in AddSize, Write and Reader::Read. Any other type
// is treated as a tag with raw data, whatever its value.
bool IsBinaryContainer(VarType type) {
    return type == VarType::List || type == VarType::Tree || type == VarType::Object;
}

// A tag, a length and the data.
std::int64_t LeafSize(const Node& node) {
    return 8 + static_cast<std::int64_t>(node.mData.size());
}

void AddSize(std::int64_t& size, const Node& node, std::int32_t depth);

// Scalars are added on the spot, so AddSize recurses only into containers. The sum is checked
// against kMaxSize when the enclosing AddSize ends.
[[gnu::always_inline]] inline void AddChildSize(std::int64_t& size, const Node& child, std::int32_t depth) {
    if (IsBinaryContainer(child.mType))
        AddSize(size, child, depth);
    else
        size += LeafSize(child);
}

// A List holding one 4-byte scalar takes 4 for its tag, 4 for the count and 4 + 4 + 4 for the
// child, 20 in all. A Tree with the same child under the key "ab" takes 4 + 4 + (4 + 4) + 12 = 28.
void AddSize(std::int64_t& size, const Node& node, std::int32_t depth) {
    size += 4;
    switch (node.mType) {
    case VarType::List:
        VarAccess::CheckDepth(depth);
        size += 4;
        for (const Var& child : node.mListVars) AddChildSize(size, *VarAccess::NodeOf(child), depth + 1);
        break;
    case VarType::Object:
        // An Object is laid out as a Tree with its type name in front of the entry count, hence
        // the fall through.
        size += 4 + 2 * static_cast<std::int64_t>(node.mData.size() / 2);
        [[fallthrough]];
    case VarType::Tree:
        VarAccess::CheckDepth(depth);
        size += 4;
        for (const Var::TreeEntry& entry : node.mTreeVars) {
            // Keys are kept as UTF-8 but written as UTF-16, so the stored unit count is used and
            // not the string's length: "é" is two bytes in mKey but one unit here, 4 + 2 = 6
            // bytes.
            size += 4 + 2 * static_cast<std::int64_t>(entry.mKeyUnits);
            AddChildSize(size, *VarAccess::NodeOf(entry.mValue), depth + 1);
        }
        break;
    default:
        size += 4 + static_cast<std::int64_t>(node.mData.size());
        break;
    }
    // The total includes whatever size the caller started from. It is 64 bits wide so that it can
    // pass the limit and be caught here before it is narrowed.
    if (size > kMaxSize) throw OverflowException("a variant byte form must be shorter than 2^31 bytes");
}

std::int32_t CountOf(std::size_t count) {
    return static_cast<std::int32_t>(count);
}

// Words may lie at any address, for instance after a 3-byte scalar, so they are copied out and not
// read through a cast pointer. Both branches give the same value: the bytes 01 02 00 00 are 513 on
// every host.
std::uint32_t LoadWord(const std::uint8_t* at) {
    if constexpr (std::endian::native == std::endian::little) {
        std::uint32_t value;
        std::memcpy(&value, at, 4);
        return value;
    } else {
        return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
               static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
    }
}

void StoreWord(std::uint8_t* at, std::uint32_t value) {
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(at, &value, 4);
    } else {
        for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

// An Object's type name as UTF-16LE bytes, which the form writes as a text.
std::span<const std::uint8_t> TypeNameUnits(const Node& node) {
    // A name of 5 bytes is no whole number of UTF-16 units and fails here. Write has already sent
    // the Object's tag by then.
    if (node.mData.size() % 2 != 0) throw VariantConvertException(VarType::Object, VarValueKind::String);
    return node.mData;
}

// The form stores lengths as signed 32-bit values and the reader refuses negative ones, so a
// longer array could not be read back.
void RequireIntCount(std::size_t count) {
    if (count > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw ArgumentOutOfRangeException("an array must be shorter than 2^31 bytes");
}

// Writes straight into a packer's buffer, each value checked against the
// room left before any of its bytes is written, as the packer itself does.
class BufferSink {
public:
    BufferSink(std::uint8_t* at, std::uint8_t* end) : mStart(at), mAt(at), mEnd(end) {}

    std::int32_t Written() const { return static_cast<std::int32_t>(mAt - mStart); }

    void Int(std::int32_t value) {
        Need(4);
        StoreWord(mAt, static_cast<std::uint32_t>(value));
        mAt += 4;
    }

    // A whole scalar: its tag, its byte count and its bytes.
    void Leaf(std::int32_t tag, std::span<const std::uint8_t> bytes) {
        // One check covers tag, count and data, so a scalar that does not fit writes nothing and
        // leaves the position where it was.
        RequireIntCount(bytes.size());
        Need(8 + bytes.size());
        std::uint8_t* const at = mAt;
        StoreWord(at, static_cast<std::uint32_t>(tag));
        StoreWord(at + 4, static_cast<std::uint32_t>(bytes.size()));
        CopyBytes(at + 8, bytes);
        mAt = at + 8 + bytes.size();
    }
    // The unit count, then the UTF-16LE bytes.
    void Units(std::span<const std::uint8_t> bytes) { Counted(bytes, bytes.size() / 2); }

    void Key(const Var::TreeEntry& entry) {
        // The room is checked from the stored unit count alone, so mKeyUnits must match what mKey
        // converts to. If it were too small, the loop below would write past the checked room.
        const auto units = static_cast<std::size_t>(entry.mKeyUnits);
        Need(4 + 2 * units);
        std::uint8_t* const start = mAt;
        StoreWord(start, static_cast<std::uint32_t>(units));
        std::uint8_t* const out = start + 4;
        // An ASCII character is its own UTF-16 unit with a zero high byte, which avoids decoding:
        // "ab" becomes 02 00 00 00 61 00 62 00.
        if (entry.mKeyAscii) {
            const char* const key = entry.mKey.data();
            for (std::size_t i = 0; i < units; ++i) {
                out[2 * i] = static_cast<std::uint8_t>(key[i]);
                out[2 * i + 1] = 0;
            }
        } else {
            std::uint8_t* at = out;
            Conversion::ForEachUtf16Unit(entry.mKey, [&at](char16_t unit) {
                at[0] = static_cast<std::uint8_t>(unit);
                at[1] = static_cast<std::uint8_t>(unit >> 8);
                at += 2;
            });
        }
        mAt = out + 2 * units;
    }

private:
    void Need(std::size_t bytes) const {
        // Compares against the room left; forming mAt + bytes first could point beyond the buffer,
        // which is undefined.
        if (static_cast<std::size_t>(mEnd - mAt) < bytes) throw IndexOutOfRangeException();
    }

    void Counted(std::span<const std::uint8_t> bytes, std::size_t count) {
        RequireIntCount(bytes.size());
        Need(4 + bytes.size());
        std::uint8_t* const at = mAt;
        StoreWord(at, static_cast<std::uint32_t>(count));
        CopyBytes(at + 4, bytes);
        mAt = at + 4 + bytes.size();
    }

    static void CopyBytes(std::uint8_t* to, std::span<const std::uint8_t> bytes) {
        // Four bytes is every Int, Float and Type.
        if (bytes.size() == 4)
            std::memcpy(to, bytes.data(), 4);
        else if (!bytes.empty())
            std::memcpy(to, bytes.data(), bytes.size());
    }

    std::uint8_t* mStart;
    std::uint8_t* mAt;
    std::uint8_t* mEnd;
};

// Any other writer, through its interface.
class InterfaceSink {
public:
    explicit InterfaceSink(IPacking& memory) : mMemory(memory) {}

    void Int(std::int32_t value) { mMemory.Packing(value); }
    void Units(std::span<const std::uint8_t> bytes) {
        // The temporary string lives until the end of the full expression, so the view holds for
        // the whole call.
        mMemory.Packing(std::u16string_view(VarAccess::UnitsOf(bytes, VarType::Object)));
    }
    void Leaf(std::int32_t tag, std::span<const std::uint8_t> bytes) {
        // Only the tag is sent separately. The writer's array overload has to put the byte count
        // before the data, since the reading side expects one there.
        mMemory.Packing(tag);
        mMemory.Packing(bytes);
    }
    void Key(const Var::TreeEntry& entry) { mMemory.Packing(std::string_view(entry.mKey)); }

private:
    IPacking& mMemory;
};

template <typename Sink> void Write(Sink& sink, const Node& node, std::int32_t depth);

template <typename Sink>
[[gnu::always_inline]] inline void WriteChild(Sink& sink, const Node& child, std::int32_t depth) {
    if (IsBinaryContainer(child.mType))
        Write(sink, child, depth);
    else
        sink.Leaf(static_cast<std::int32_t>(child.mType), child.mData);
}

// The root comes here whatever its type, so a lone scalar is a valid form. Children that are
// scalars are written by WriteChild without a further call to this function.
template <typename Sink> void Write(Sink& sink, const Node& node, std::int32_t depth) {
    if (!IsBinaryContainer(node.mType)) {
        sink.Leaf(static_cast<std::int32_t>(node.mType), node.mData);
        return;
    }
    sink.Int(static_cast<std::int32_t>(node.mType));
    switch (node.mType) {
    case VarType::List:
        VarAccess::CheckDepth(depth);
        sink.Int(CountOf(node.mListVars.size()));
        for (const Var& child : node.mListVars) WriteChild(sink, *VarAccess::NodeOf(child), depth + 1);
        break;
    case VarType::Object:
        sink.Units(TypeNameUnits(node));
        [[fallthrough]];
    case VarType::Tree:
        // Checked after the tag, and for an Object the name, is out; a tree nested too deeply
        // therefore fails with part of it written.
        VarAccess::CheckDepth(depth);
        sink.Int(CountOf(node.mTreeVars.size()));
        for (const Var::TreeEntry& entry : node.mTreeVars) {
            sink.Key(entry);
            WriteChild(sink, *VarAccess::NodeOf(entry.mValue), depth + 1);
        }
        break;
    // Not reached, as scalars returned above. A type added to IsBinaryContainer without a case
    // here would be written as a bare tag.
    default:
        break;
    }
}

// Reads straight from an unpacker's data. Every count is checked against the
// bytes that remain before anything is made from it.
class BufferSource {
public:
    static constexpr bool Bounded = true;

    BufferSource(std::span<const std::uint8_t> data, std::int32_t offset) : mEnd(data.data() + data.size()) {
        // An offset outside the data becomes an empty range at its end, so the first read fails
        // with IndexOutOfRangeException and no pointer outside the data is formed.
        const bool inside = offset >= 0 && static_cast<std::size_t>(offset) <= data.size();
        mStart = inside ? data.data() + offset : mEnd;
        mAt = mStart;
    }

    std::int32_t Consumed() const { return static_cast<std::int32_t>(mAt - mStart); }
    std::int64_t Remaining() const { return mEnd - mAt; }

    std::int32_t Int() {
        Need(4);
        const auto value = static_cast<std::int32_t>(LoadWord(mAt));
        mAt += 4;
        return value;
    }

    // An int count, then that many bytes.
    std::span<const std::uint8_t> Data() { return Counted(1); }
    // An int count of UTF-16 code units, then their bytes.
    std::span<const std::uint8_t> Units() { return Counted(2); }

private:
    void Need(std::int64_t bytes) const {
        if (Remaining() < bytes) throw IndexOutOfRangeException();
    }

    // The position moves only once count and data are both known to be present. The result points
    // into the unpacker's own bytes and is valid only as long as they are.
    std::span<const std::uint8_t> Counted(std::int64_t unitBytes) {
        Need(4);
        const auto count = static_cast<std::int32_t>(LoadWord(mAt));
        if (count < 0) throw IndexOutOfRangeException();
        // Computed in 64 bits, so the largest count times 2 cannot overflow. For Units, a count of
        // 3 means 6 bytes, and the position moves by 10.
        const std::int64_t bytes = count * unitBytes;
        Need(4 + bytes);
        const std::span<const std::uint8_t> result(mAt + 4, static_cast<std::size_t>(bytes));
        mAt += 4 + bytes;
        return result;
    }

    const std::uint8_t* mStart;
    const std::uint8_t* mAt;
    const std::uint8_t* mEnd;
};

// Any other reader, through its interface; its counts are not weighed
// against the data, so nothing is reserved from them.
class InterfaceSource {
public:
    static constexpr bool Bounded = false;

    explicit InterfaceSource(IUnpacking& memory) : mMemory(memory) {}

    // With this value the division in Reader::Count never refuses a count for being too large;
    // only negative ones fail.
    std::int64_t Remaining() const { return std::numeric_limits<std::int64_t>::max(); }
    std::int32_t Int() { return mMemory.UnpackingInt(); }
    std::span<const std::uint8_t> Data() {
        // The returned span views mBytes, which the next Data or Units call overwrites. A caller
        // must finish with it before reading on, as Reader does by storing a name before its
        // entries and decoding a key before its child.
        mBytes = mMemory.UnpackingArray();
        return mBytes;
    }
    std::span<const std::uint8_t> Units() {
        const std::u16string units = mMemory.UnpackingString16();
        mBytes.resize(2 * units.size());
        for (std::size_t i = 0; i < units.size(); ++i) {
            mBytes[2 * i] = static_cast<std::uint8_t>(units[i]);
            mBytes[2 * i + 1] = static_cast<std::uint8_t>(units[i] >> 8);
        }
        return mBytes;
    }

private:
    IUnpacking& mMemory;
    std::vector<std::uint8_t> mBytes;
};

// The key of UTF-16LE bytes: ASCII keys byte for byte, others through UTF-8.
VarAccess::KeyForm ReadKey(std::span<const std::uint8_t> units, std::string& key) {
    const std::size_t count = units.size() / 2;
    std::size_t i = 0;
    while (i < count && units[2 * i + 1] == 0 && units[2 * i] < 0x80) ++i;
    // Holds for an empty key too, which gives zero units and counts as ASCII. One unit such as E9
    // 00 sends the whole key through the conversion below.
    if (i == count) {
        char narrow[64];
        // Up to 64 characters are gathered on the stack and assigned at once, which spares the
        // zero fill that resize does for longer keys.
        if (count <= sizeof(narrow)) {
            for (std::size_t k = 0; k < count; ++k) narrow[k] = static_cast<char>(units[2 * k]);
            key.assign(narrow, count);
        } else {
            key.resize(count);
            for (std::size_t k = 0; k < count; ++k) key[k] = static_cast<char>(units[2 * k]);
        }
        return {static_cast<std::int32_t>(count), true};
    }
    std::u16string text(count, u'\0');
    for (std::size_t k = 0; k < count; ++k)
        text[k] = static_cast<char16_t>(units[2 * k] | (units[2 * k + 1] << 8));
    key = Conversion::ToUtf8(text);
    // Taken from the converted key and not from `count`, so that the stored form describes the
    // text the node really keeps.
    return VarAccess::FormOf(key);
}

// Builds the tree of one node, nesting bounded. With a block, the nodes,
// their children arrays and their longer data are carved from it.
template <typename Source> class Reader {
public:
    Reader(Source& source, VarBlock* block) : mSource(source), mBlock(block) {}

    Var Read(std::int32_t depth) {
        const std::int32_t tag = mSource.Int();
        switch (static_cast<VarType>(tag)) {
        case VarType::List: {
            // The root is at depth 1. Checking before the children are read bounds the recursion,
            // so hostile nesting cannot exhaust the stack.
            VarAccess::CheckDepth(depth);
            Var list = Make(VarType::List);
            Node& node = *VarAccess::NodeOf(list);
            const std::int32_t count = Count(kMinNodeBytes);
            Reserve(node.mListVars, count);
            for (std::int32_t i = 0; i < count; ++i) VarAccess::Append(node, Read(depth + 1));
            return list;
        }
        case VarType::Object: {
            const std::span<const std::uint8_t> name = mSource.Units();
            // An Object needs a type name, so an empty or blank one is refused before a node is
            // made.
            if (VarAccess::IsBlank(name)) throw ArgumentNullException("type");
            Var object = Make(VarType::Object);
            Node& node = *VarAccess::NodeOf(object);
            SetData(node.mData, name);
            ReadEntries(node, depth);
            return object;
        }
        case VarType::Tree: {
            Var tree = Make(VarType::Tree);
            ReadEntries(*VarAccess::NodeOf(tree), depth);
            return tree;
        }
        default: {
            // Unnamed tags are kept as they are and written back the same way.
            const std::span<const std::uint8_t> data = mSource.Data();
            Var scalar = Make(static_cast<VarType>(tag));
            SetData(VarAccess::NodeOf(scalar)->mData, data);
            return scalar;
        }
        }
    }

private:
    void ReadEntries(Node& node, std::int32_t depth) {
        VarAccess::CheckDepth(depth);
        const std::int32_t count = Count(kMinEntryBytes);
        Reserve(node.mTreeVars, count);
        for (std::int32_t i = 0; i < count; ++i) {
            std::string key;
            const VarAccess::KeyForm form = ReadKey(mSource.Units(), key);
            Var child = Read(depth + 1);
            // Entries may arrive in any order, since AddEntry places each by key; a repeated key
            // fails the load. Passing the form saves scanning the key again.
            VarAccess::AddEntry(node, std::move(key), form, std::move(child));
        }
    }

    std::int32_t Count(std::int64_t minBytesEach) {
        const std::int32_t count = mSource.Int();
        // Dividing avoids a product that could overflow. With 20 bytes left and 8 per node, 20 / 8
        // allows 2 children, and a count of 3 fails before any memory is set aside.
        if (count < 0 || count > mSource.Remaining() / minBytesEach)
            throw IndexOutOfRangeException("a variant count runs past the end of the data");
        return count;
    }

    Var Make(VarType type) {
        if (mBlock == nullptr) return VarAccess::Make(type);
        Node* node = ::new (mBlock->Allocate(sizeof(Node))) Node(type);
        node->mBlock = mBlock;
        // Each node has its own hold, which VarAccess::Free gives back after running the
        // destructor. A handle to a single child thus keeps the whole block in memory.
        mBlock->Retain();
        return VarAccess::Own(node);
    }

    void SetData(VarBytes& data, std::span<const std::uint8_t> bytes) {
        if (mBlock != nullptr && bytes.size() > VarBytes::InlineCapacity)
            data.AssignIn(static_cast<std::uint8_t*>(mBlock->Allocate(bytes.size())), bytes);
        else
            data.Assign(bytes);
    }

    // Room for the announced children, which the count check bounds by the
    // bytes left; an unbounded source grows its arrays as children come.
    template <typename T> void Reserve(VarChildren<T>& children, std::int32_t count) {
        if constexpr (Source::Bounded) {
            if (count == 0) return;
            const auto capacity = static_cast<std::size_t>(count);
            // Exactly `count` children are added afterwards, or the load fails, so the borrowed
            // array never has to grow.
            if (mBlock != nullptr)
                children.Borrow(mBlock->Allocate(capacity * sizeof(T)), capacity);
            else
                children.reserve(capacity);
        }
    }

    Source& mSource;
    VarBlock* mBlock;
};

// The maker's hold on a block while it reads into it.
class BlockHold {
public:
    explicit BlockHold(VarBlock* block) : mBlock(block) {}
    // A copy would release the same hold twice.
    BlockHold(const BlockHold&) = delete;
    BlockHold& operator=(const BlockHold&) = delete;
    ~BlockHold() { mBlock->Release(); }
    VarBlock* Get() const { return mBlock; }

private:
    VarBlock* mBlock;
};

// Nodes and children arrays are constructed in memory from Allocate, so none may need a stricter
// alignment than the block gives.
static_assert(alignof(Node) <= VarBlock::Alignment && alignof(Var::TreeEntry) <= VarBlock::Alignment &&
              alignof(Var) <= VarBlock::Alignment);

} // namespace

std::int32_t Var::GetBinarySize(const Var& v) {
    std::int32_t size = 0;
    GetSizeInMemoryBinary(size, v);
    return size;
}

void Var::GetSizeInMemoryBinary(std::int32_t& size, const Var& v) {
    // Works on a copy, so `size` is unchanged if the walk throws. It adds to the given value,
    // which lets a caller sum several variants.
    std::int64_t total = size;
    AddSize(total, v.Get(), 1);
    size = static_cast<std::int32_t>(total);
}

void Var::SaveToMemoryBinary(IPacking& memory, const Var& v) {
    const Node& root = v.Get();
    if (auto* packing = dynamic_cast<MemoryPacking*>(&memory)) {
        const std::span<std::uint8_t> buffer = packing->Buffer();
        const std::int32_t offset = packing->Offset();
        // An offset equal to the buffer's size passes and fails at the first value instead, as no
        // room is left.
        if (offset < 0 || static_cast<std::size_t>(offset) > buffer.size()) throw IndexOutOfRangeException();
        BufferSink sink(buffer.data() + offset, buffer.data() + buffer.size());
        try {
            Write(sink, root, 1);
        } catch (...) {
            // The values written so far stay written, as they would value by value.
            packing->Advance(sink.Written());
            throw;
        }
        packing->Advance(sink.Written());
        return;
    }
    InterfaceSink sink(memory);
    Write(sink, root, 1);
}

Var Var::LoadFromMemoryBinary(IUnpacking& memory) {
    if (auto* unpacking = dynamic_cast<MemoryUnpacking*>(&memory)) {
        BufferSource source(unpacking->Data(), unpacking->Offset());
        // Declared before the tree, so it is released after it. Once loading succeeds, the nodes'
        // own holds keep the block.
        const BlockHold block(VarBlock::Create(static_cast<std::size_t>(source.Remaining())));
        Var tree = Reader<BufferSource>(source, block.Get()).Read(1);
        // Reached only after a complete read, so a failed load leaves the unpacker's offset
        // unmoved, unlike a failed save. Bytes after the root node stay available for the next
        // read.
        unpacking->Advance(source.Consumed());
        return tree;
    }
    // No block here, as the amount of data is unknown; each node is allocated on its own.
    InterfaceSource source(memory);
    return Reader<InterfaceSource>(source, nullptr).Read(1);
}

Var Var::LoadFromFileBinary(const std::filesystem::path& fileName) {
    MemoryUnpacking unpacking(Conversion::FileToByteArray(fileName));
    return LoadFromMemoryBinary(unpacking);
}

} // namespace Nodus::Variant
