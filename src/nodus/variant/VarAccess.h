#pragma once

#include "nodus/variant/Var.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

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

    // Points the child's parent link at `parent` (or clears it with null).
    static void Link(Node* child, Node* parent);
    // The position of the key, or -1.
    static std::int32_t FindKey(const Node& node, std::string_view key);
    // The key's length in UTF-16 code units.
    static std::int32_t KeyUnits(std::string_view key);
    // Adds under the key in key order; a present key fails as a duplicate.
    static void AddEntry(Node& container, std::string key, Var v);
    static void Append(Node& list, Var v);

    [[noreturn]] static void ThrowTooDeep();
    // `depth` counts the containers from the root, the root being 1.
    static void CheckDepth(std::int32_t depth) {
        if (depth > Var::MaxDepth) ThrowTooDeep();
    }

    // The text of UTF-16LE bytes; an odd count fails as a conversion of `type`
    // to text.
    static std::string TextOf(const std::vector<std::uint8_t>& data, VarType type);
    static std::u16string UnitsOf(const std::vector<std::uint8_t>& data, VarType type);
    static std::vector<std::uint8_t> BytesOf(std::string_view text);
    static std::vector<std::uint8_t> BytesOf(std::u16string_view text);
    static bool IsBlank(std::u16string_view text);

    // The text form of ToString.
    static std::string TextForm(const Node& node);
    // Scalar data; too few bytes fail with ArgumentOutOfRangeException.
    static bool BoolOf(const std::vector<std::uint8_t>& data);
    static std::int32_t IntOf(const std::vector<std::uint8_t>& data);
    static float FloatOf(const std::vector<std::uint8_t>& data);
};

} // namespace Nodus::Variant
