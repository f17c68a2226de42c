#pragma once

#include "nodus/variant/Var.h"
#include "nodus/variant/VarBlock.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace Nodus::Variant {

// The node operations the variant tree's own forms share. Not for callers:
// they skip the checks of the public members and keep only the tree's
// invariants (sorted unique keys, parent links).
class VarAccess {
public:
    using Node = Var::Node;

    static Node* NodeOf(const Var& v) { return v.mNode; }
    static Node& Checked(const Var& v) { return v.Get(); }
    // A further handle to the node.
    static Var Hold(Node* node) {
        Var::Retain(node);
        return Var(node);
    }
    static Var Make(VarType type) { return Var(new Node(type)); }
    // Takes over the one holder a new node starts with.
    static Var Own(Node* node) { return Var(node); }
    // Gives back a node's memory once no handle and no link holds it.
    static void Free(Node* node) noexcept {
        VarBlock* block = node->mBlock;
        if (block == nullptr) {
            delete node;
            return;
        }
        node->~Node();
        block->Release();
    }

    // Points the child's parent link at `parent` (or clears it with null).
    static void Link(Node* child, Node* parent) {
        if (child->mParent == parent) return;
        if (parent != nullptr) ++parent->mLinks;
        Node* old = child->mParent;
        child->mParent = parent;
        if (old != nullptr && --old->mLinks == 0 && old->mStrong == 0 && !old->mImmortal) Free(old);
    }
    // The position of the key, or -1.
    static std::int32_t FindKey(const Node& node, std::string_view key);
    struct KeyForm {
        std::int32_t mUnits;
        bool mAscii;
    };
    // The key's length in UTF-16 code units, and whether it is all ASCII.
    static KeyForm FormOf(std::string_view key);
    // Adds under the key in key order; a present key fails as a duplicate.
    static void AddEntry(Node& container, std::string key, Var v);
    // The same for a key whose form is known.
    static void AddEntry(Node& container, std::string key, KeyForm form, Var v);
    static void Append(Node& list, Var v) {
        Node* child = v.mNode;
        list.mListVars.push_back(std::move(v));
        Link(child, &list);
    }

    [[noreturn]] static void ThrowTooDeep();
    // `depth` counts the containers from the root, the root being 1.
    static void CheckDepth(std::int32_t depth) {
        if (depth > Var::MaxDepth) ThrowTooDeep();
    }

    // The text of UTF-16LE bytes; an odd count fails as a conversion of `type`
    // to text.
    static std::string TextOf(std::span<const std::uint8_t> data, VarType type);
    static std::u16string UnitsOf(std::span<const std::uint8_t> data, VarType type);
    // The text as UTF-16LE bytes.
    static void SetText(VarBytes& data, std::string_view text);
    static void SetText(VarBytes& data, std::u16string_view text);
    static bool IsBlank(std::u16string_view text);
    // The same test on UTF-16LE bytes; a last odd byte is ignored.
    static bool IsBlank(std::span<const std::uint8_t> units);

    // The text form of ToString.
    static std::string TextForm(const Node& node);
    // Scalar data; too few bytes fail with ArgumentOutOfRangeException.
    static bool BoolOf(std::span<const std::uint8_t> data);
    static std::int32_t IntOf(std::span<const std::uint8_t> data);
    static float FloatOf(std::span<const std::uint8_t> data);
};

} // namespace Nodus::Variant
