#pragma once

#include "nodus/base/BaseFwd.h"
#include "nodus/memory/MemoryFwd.h"
#include "nodus/variant/VarBytes.h"
#include "nodus/variant/VarChildren.h"
#include "nodus/variant/VarType.h"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pugi {
class xml_document;
class xml_node;
} // namespace pugi

namespace Nodus::Variant {

class VarBlock;

// A handle to a node of the variant tree. Nodes are shared: a node lives as
// long as any handle holds it, and one node may sit in several containers and
// in callers' tables at once. A handle may also hold no node ("none"), which
// is what lookups that find nothing return; using a member of a none handle
// fails with NullReferenceException.
//
// A node knows the container it was last put into through a link that does
// not own it: once that container is gone, Parent gives none. Scalars keep
// their value as the little-endian bytes of the byte form (VarBytes), short
// ones inside the node. Tree and Object
// children stay sorted by CompareKeys. Putting a container inside itself, as
// far as parent links show, fails with ArgumentException.
//
// Trees are not synchronized: one thread at a time builds or reads a tree.
// The shared Null node may be handed to any thread, but putting it into
// containers writes its parent link, so do that from one thread.
//
// Every walk over a tree (copies, sizes, writers, readers) refuses trees
// nested deeper than MaxDepth containers with IndexOutOfRangeException, so a
// tree that cannot be read back is never written and no input exhausts the
// stack.
class Var {
public:
    class Node;
    struct TreeEntry;

    static constexpr std::int32_t MaxDepth = 256;

    // A new Null node.
    Var();
    // No node.
    Var(std::nullptr_t) noexcept {}
    Var(bool value);
    Var(std::int32_t value);
    Var(float value);
    // A double would silently narrow; say float.
    Var(double value) = delete;
    // A Float node, or a Null node without a value.
    Var(std::optional<float> value);
    // String nodes; the text is UTF-8 and is kept as its UTF-16LE bytes.
    Var(std::string_view value);
    Var(const std::string& value) : Var(std::string_view(value)) {}
    // A null pointer is refused with ArgumentNullException.
    Var(const char* value);
    Var(std::u16string_view value);
    Var(const char16_t* value);
    // A ByteArray node holding this very array.
    Var(std::vector<std::uint8_t> value);
    // A Type node.
    Var(VarType value);
    // A List of the elements in order, each element's parent set to it; a none
    // element is refused.
    explicit Var(const std::vector<Var>& data);
    // A node with exactly this type and data, unchecked.
    Var(VarType type, std::vector<std::uint8_t> data);

    Var(const Var& other) noexcept : mNode(other.mNode) { Retain(mNode); }
    Var(Var&& other) noexcept : mNode(std::exchange(other.mNode, nullptr)) {}
    Var& operator=(const Var& other) noexcept;
    Var& operator=(Var&& other) noexcept;
    ~Var() { Drop(mNode); }

    // The shared Null node, made once.
    static const Var& Null();

    static Var CreateList();
    static Var CreateList(std::span<const Var> data);
    static Var CreateList(std::initializer_list<Var> data);
    // One String node per text.
    static Var CreateList(std::span<const std::string> data);
    static Var CreateTree();
    // Insert(path) for each text: each is a path that receives a new Null node.
    static Var CreateTree(std::span<const std::string> data);
    // Insert(key, value) once; the key is read as a path.
    static Var CreateTree(std::string_view key, Var value);
    // Insert(key, value) for each entry in order; the keys are read as paths.
    static Var CreateTree(std::span<const std::pair<std::string, Var>> data);
    static Var CreateTree(std::initializer_list<std::pair<std::string_view, Var>> data);
    // An empty or blank type name is refused with ArgumentNullException.
    static Var CreateObject(std::string_view type);
    // Null, false, 0, 0.0, "", an empty array, an empty List or Tree; Type
    // and Object have no default.
    static Var CreateDefault(VarType type);

    // The handle holds a node.
    explicit operator bool() const noexcept { return mNode != nullptr; }
    // Handles compare by node identity.
    friend bool operator==(const Var& l, const Var& r) noexcept { return l.mNode == r.mNode; }
    friend bool operator==(const Var& l, std::nullptr_t) noexcept { return l.mNode == nullptr; }

    VarType Type() const;
    void SetType(VarType type);
    const VarBytes& Data() const;
    void SetData(std::vector<std::uint8_t> data);
    // The container this node was last put into, or none.
    Var Parent() const;
    void SetParent(const Var& parent);

    bool IsNull() const { return Type() == VarType::Null; }
    bool IsBool() const { return Type() == VarType::Bool; }
    bool IsInt() const { return Type() == VarType::Int; }
    bool IsFloat() const { return Type() == VarType::Float; }
    bool IsString() const { return Type() == VarType::String; }
    bool IsByteArray() const { return Type() == VarType::ByteArray; }
    bool IsType() const { return Type() == VarType::Type; }
    bool IsList() const { return Type() == VarType::List; }
    // A Tree only, not an Object.
    bool IsTree() const { return Type() == VarType::Tree; }
    bool IsObject() const { return Type() == VarType::Object; }
    bool IsNumeric() const;
    bool IsComplex() const;

    // Typed reads; a node of another kind fails with VariantConvertException,
    // data too short for the kind with ArgumentOutOfRangeException.
    bool ToBool() const;
    std::int32_t ToInt() const;
    float ToFloat() const;
    // Float or Null.
    std::optional<float> ToNullableFloat() const;
    // The node's own bytes.
    const VarBytes& ToByteArray() const;
    VarType ToVarType() const;
    // The held text of a String node as UTF-16 code units.
    std::u16string ToU16String() const;
    // The text form: "" for Null, True or False, decimal digits, the float
    // text, the held text, lowercase hex digits, the type name, or "List: ",
    // "Tree: " or "Object: " with the child count.
    std::string ToString() const;

    // Children by position (key order for Tree and Object).
    std::int32_t Count() const;
    Var GetValue(std::int32_t index) const;
    Var operator[](std::int32_t index) const { return GetValue(index); }
    const std::string& GetKey(std::int32_t index) const;

    // List: appends v and returns it.
    Var Add(Var v);
    // Tree and Object: adds v under the key in key order and returns it; a key
    // already present fails with DuplicateKeyException.
    Var Add(std::string_view key, Var v);
    // None for a none v, whatever the node's kind; else Add(key, v).
    Var AddIfNotNull(std::string_view key, Var v);

    // Puts v at the path: into a List at the position, under a missing key, or
    // appended to the List a present key holds. Returns v.
    Var Insert(std::string_view path, Var v);
    Var Insert(const NodeRoute& path, Var v);
    // A new Null node at the path.
    Var Insert(std::string_view path);
    // The one-step path of the position.
    Var Insert(std::int32_t index, Var value);
    // Puts v in place of the node at the path, or adds it under a missing key.
    // Returns the displaced node for a one-step path, else none.
    Var Replace(std::string_view path, Var v);
    Var Replace(const NodeRoute& path, Var v);
    // Takes the node at the path out and returns it.
    Var Remove(std::string_view path);
    Var Remove(const NodeRoute& path);
    Var Remove(std::int32_t index);
    // Takes this node out of its parent, found there by identity; returns it.
    Var Remove();
    // Empties a container; the former children keep their parent links.
    void Clear();

    // Path lookups. Texts go through the shared route cache; an invalid text
    // fails there with "invalid path: ".
    Var GetValue(std::string_view path) const;
    Var GetValue(const NodeRoute& path) const;
    Var operator[](std::string_view path) const { return GetValue(path); }
    Var operator[](const char* path) const { return GetValue(std::string_view(path)); }
    // None when the path cannot be followed.
    Var Find(std::string_view path) const;
    Var Find(const NodeRoute& path) const;
    bool TryGetValue(std::string_view path, Var& node) const;
    bool ContainsKey(std::string_view path) const;

    // The key in the parent Tree or Object, or the position in the parent List.
    std::optional<std::string> GetMyName() const;
    // The names from below the root down to this node, joined by the separator.
    std::optional<std::string> GetMyPath(char separator = '|') const;
    std::int32_t GetMyIndex() const;

    // A deep copy without a parent, or none for none.
    static Var Clone(const Var& v);
    // The deep copy with its parent link set to `parent`; not added to it.
    static Var Clone(const Var& v, const Var& parent);
    // Takes the data of a node of the same type; returns this node.
    Var& SetData(const Var& v);
    std::int32_t Length() const;
    // The type name of an Object, none when it has none.
    std::optional<std::string> GetObjectType() const;
    bool CanAssignTo(VarValueKind kind) const;

    // The order of keys in a Tree: letter case ignored, '_' before digits
    // before letters, a shorter prefix first, then at the first difference of
    // case the lowercase letter first; equal only when identical. Other bytes
    // sort after the letters, by value. Negative, zero or positive.
    static int CompareKeys(std::string_view l, std::string_view r);

    // Byte form: a little-endian int tag, then a count and the children for
    // containers (keys as int-counted UTF-16 texts, an Object's type name
    // first), or an int byte count and the data for every other tag.
    static std::int32_t GetSizeOfPackedVarType() { return 4; }
    // Fails with OverflowException beyond the int range.
    static std::int32_t GetBinarySize(const Var& v);
    static void GetSizeInMemoryBinary(std::int32_t& size, const Var& v);
    static void SaveToMemoryBinary(IPacking& memory, const Var& v);
    // One node at the reader's running offset. Every count is checked against
    // the bytes that remain; a failing read returns nothing. A tree read from a
    // MemoryUnpacking keeps its nodes in one VarBlock.
    static Var LoadFromMemoryBinary(IUnpacking& memory);
    static Var LoadFromFileBinary(const std::filesystem::path& fileName);

    // JSON form: Null, Bool, Int, Float, String, List and Tree only; members in
    // key order. A float that is not finite has no JSON form.
    static nlohmann::ordered_json SaveToJson(const Var& v);
    // Indented by four blanks.
    static std::string SaveToStringJson(const Var& v);
    static Var LoadFromJson(const nlohmann::json& node, const Var& parent);
    static Var LoadFromJson(const nlohmann::ordered_json& node, const Var& parent);
    // The root must be an object. Parse failures are FormatException; an
    // integer beyond 32 bits or a real beyond the float range OverflowException.
    static Var LoadFromStringJson(std::string_view text);
    static Var LoadFromFileJson(const std::filesystem::path& fileName);

    // XML form: one element per node named by its type, with "Name" for
    // children of a Tree or Object, "Type" for an Object and "Value" holding
    // a scalar's text form.
    static void SaveToXml(pugi::xml_document& doc, pugi::xml_node parent, const Var& v);
    static void SaveToStreamXml(std::ostream& stream, const Var& v);
    // Indented, without a declaration.
    static std::string SaveToStringXml(const Var& v);
    static Var LoadFromXml(pugi::xml_node node, const Var& parent);
    static Var LoadFromFileXml(const std::filesystem::path& fileName);
    static Var LoadFromStreamXml(std::istream& stream);
    static Var LoadFromStringXml(std::string_view text);

private:
    friend class VarAccess;

    // Takes over one holder of the node.
    explicit Var(Node* node) noexcept : mNode(node) {}

    static void Retain(Node* node) noexcept;
    static void Drop(Node* node) noexcept;
    static void Dispose(Node* node) noexcept;

    Node& Get() const;

    Node* mNode = nullptr;
};

struct Var::TreeEntry {
    std::string mKey;
    // The key's length in UTF-16 code units, as the byte form counts it.
    std::int32_t mKeyUnits = 0;
    // Every byte of the key is ASCII: one code unit per byte.
    bool mKeyAscii = false;
    Var mValue;
};

// Internal to the variant tree; reach it through Var.
class Var::Node {
public:
    explicit Node(VarType type) : mType(type) {}
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // What the byte form and the typed reads need comes first, so a walk
    // over a tree touches as few cache lines per node as it can.
    VarType mType;
    // The shared Null node: never counted, never freed.
    bool mImmortal = false;
    VarBytes mData;
    VarChildren<Var> mListVars;
    VarChildren<TreeEntry> mTreeVars;
    // Handles that hold the node.
    std::int32_t mStrong = 1;
    // Parent links that point here, plus one while the node is being disposed;
    // the memory goes when both counts are zero.
    std::int32_t mLinks = 0;
    Node* mParent = nullptr;
    Node* mNextDead = nullptr;
    // The block of the loaded tree the node was made in; none for a node of
    // its own heap allocation.
    VarBlock* mBlock = nullptr;
};

inline void Var::Retain(Node* node) noexcept {
    if (node != nullptr && !node->mImmortal) ++node->mStrong;
}

inline void Var::Drop(Node* node) noexcept {
    if (node != nullptr && !node->mImmortal && --node->mStrong == 0) Dispose(node);
}

inline Var& Var::operator=(const Var& other) noexcept {
    Retain(other.mNode);
    Node* old = std::exchange(mNode, other.mNode);
    Drop(old);
    return *this;
}

inline Var& Var::operator=(Var&& other) noexcept {
    if (this != &other) {
        Node* old = std::exchange(mNode, std::exchange(other.mNode, nullptr));
        Drop(old);
    }
    return *this;
}

} // namespace Nodus::Variant
