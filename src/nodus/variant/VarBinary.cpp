#include "nodus/variant/Var.h"

#include "nodus/base/Exceptions.h"
#include "nodus/conversion/ConversionBytes.h"
#include "nodus/memory/IPacking.h"
#include "nodus/memory/IUnpacking.h"
#include "nodus/memory/MemoryUnpacking.h"
#include "nodus/variant/VarAccess.h"

#include <limits>

namespace Nodus::Variant {

using Node = Var::Node;

namespace {

constexpr std::int64_t kMaxSize = std::numeric_limits<std::int32_t>::max();
// The smallest node is a tag and a count or length; a keyed entry adds at
// least the key's count.
constexpr std::int64_t kMinNodeBytes = 8;
constexpr std::int64_t kMinEntryBytes = 12;

void AddSize(std::int64_t& size, const Node& node, std::int32_t depth) {
    size += 4;
    switch (node.mType) {
    case VarType::List:
        VarAccess::CheckDepth(depth);
        size += 4;
        for (const Var& child : node.mListVars) AddSize(size, *VarAccess::NodeOf(child), depth + 1);
        break;
    case VarType::Object:
        size += 4 + 2 * static_cast<std::int64_t>(node.mData.size() / 2);
        [[fallthrough]];
    case VarType::Tree:
        VarAccess::CheckDepth(depth);
        size += 4;
        for (const Var::TreeEntry& entry : node.mTreeVars) {
            size += 4 + 2 * static_cast<std::int64_t>(entry.mKeyUnits);
            AddSize(size, *VarAccess::NodeOf(entry.mValue), depth + 1);
        }
        break;
    default:
        size += 4 + static_cast<std::int64_t>(node.mData.size());
        break;
    }
    if (size > kMaxSize) throw OverflowException("a variant byte form must be shorter than 2^31 bytes");
}

std::int32_t CountOf(std::size_t count) {
    return static_cast<std::int32_t>(count);
}

void Write(IPacking& memory, const Node& node, std::int32_t depth) {
    memory.Packing(static_cast<std::int32_t>(node.mType));
    switch (node.mType) {
    case VarType::List:
        VarAccess::CheckDepth(depth);
        memory.Packing(CountOf(node.mListVars.size()));
        for (const Var& child : node.mListVars) Write(memory, *VarAccess::NodeOf(child), depth + 1);
        break;
    case VarType::Object:
        memory.Packing(std::u16string_view(VarAccess::UnitsOf(node.mData, VarType::Object)));
        [[fallthrough]];
    case VarType::Tree:
        VarAccess::CheckDepth(depth);
        memory.Packing(CountOf(node.mTreeVars.size()));
        for (const Var::TreeEntry& entry : node.mTreeVars) {
            memory.Packing(std::string_view(entry.mKey));
            Write(memory, *VarAccess::NodeOf(entry.mValue), depth + 1);
        }
        break;
    default:
        memory.Packing(std::span<const std::uint8_t>(node.mData));
        break;
    }
}

// Reads outside bytes: every count is weighed against the bytes left before
// anything is reserved, and nesting is bounded, so no input can make the
// reader allocate beyond its size or run out of stack.
class Reader {
public:
    explicit Reader(IUnpacking& memory)
        : mMemory(memory), mView(dynamic_cast<const MemoryUnpacking*>(&memory)) {}

    Var Read(std::int32_t depth) {
        const std::int32_t tag = mMemory.UnpackingInt();
        switch (static_cast<VarType>(tag)) {
        case VarType::List: {
            VarAccess::CheckDepth(depth);
            Var list = Var::CreateList();
            Node& node = VarAccess::Checked(list);
            const std::int32_t count = Count(kMinNodeBytes);
            Reserve(node.mListVars, count);
            for (std::int32_t i = 0; i < count; ++i) VarAccess::Append(node, Read(depth + 1));
            return list;
        }
        case VarType::Object: {
            std::u16string name = mMemory.UnpackingString16();
            if (VarAccess::IsBlank(name)) throw ArgumentNullException("type");
            Var object(VarType::Object, VarAccess::BytesOf(name));
            ReadEntries(VarAccess::Checked(object), depth);
            return object;
        }
        case VarType::Tree: {
            Var tree = Var::CreateTree();
            ReadEntries(VarAccess::Checked(tree), depth);
            return tree;
        }
        default:
            // Unnamed tags are kept as they are and written back the same way.
            return Var(static_cast<VarType>(tag), mMemory.UnpackingArray());
        }
    }

private:
    void ReadEntries(Node& node, std::int32_t depth) {
        VarAccess::CheckDepth(depth);
        const std::int32_t count = Count(kMinEntryBytes);
        Reserve(node.mTreeVars, count);
        for (std::int32_t i = 0; i < count; ++i) {
            std::string key = mMemory.UnpackingString();
            VarAccess::AddEntry(node, std::move(key), Read(depth + 1));
        }
    }

    std::int32_t Count(std::int64_t minBytesEach) {
        const std::int32_t count = mMemory.UnpackingInt();
        if (count < 0 || (mView != nullptr && count > Remaining() / minBytesEach))
            throw IndexOutOfRangeException("a variant count runs past the end of the data");
        return count;
    }

    std::int64_t Remaining() const {
        return static_cast<std::int64_t>(mView->Data().size()) - mView->Offset();
    }

    // Without a view of the data the count alone is not trusted.
    template <typename T> void Reserve(std::vector<T>& children, std::int32_t count) const {
        if (mView != nullptr) children.reserve(static_cast<std::size_t>(count));
    }

    IUnpacking& mMemory;
    const MemoryUnpacking* mView;
};

} // namespace

std::int32_t Var::GetBinarySize(const Var& v) {
    std::int32_t size = 0;
    GetSizeInMemoryBinary(size, v);
    return size;
}

void Var::GetSizeInMemoryBinary(std::int32_t& size, const Var& v) {
    std::int64_t total = size;
    AddSize(total, v.Get(), 1);
    size = static_cast<std::int32_t>(total);
}

void Var::SaveToMemoryBinary(IPacking& memory, const Var& v) {
    Write(memory, v.Get(), 1);
}

Var Var::LoadFromMemoryBinary(IUnpacking& memory) {
    return Reader(memory).Read(1);
}

Var Var::LoadFromFileBinary(const std::filesystem::path& fileName) {
    MemoryUnpacking unpacking(Conversion::FileToByteArray(fileName));
    return LoadFromMemoryBinary(unpacking);
}

} // namespace Nodus::Variant
