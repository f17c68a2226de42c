/*
 * Implements a tree of typed nodes behind counted handles. A Var adds to its node's mStrong; a
 * child's link to its parent owns nothing and is counted in the parent's mLinks, so the parent's
 * memory outlasts its last handle while children still point to it. Leaves keep raw bytes in
 * mData, lists keep children in order, and trees and objects keep entries sorted by CompareKeys,
 * which FindKey relies on. Path operations walk to the last container with WalkToLast and act
 * there. Public additions test for cycles, store the handle and then set the parent link.
 */
#include "nodus/variant/Var.h"

#include "nodus/base/ConversionRoute.h"
#include "nodus/base/Exceptions.h"
#include "nodus/base/Route.h"
#include "nodus/conversion/ConversionBytes.h"
#include "nodus/conversion/ConversionNumbers.h"
#include "nodus/conversion/Utf16.h"
#include "nodus/variant/ConversionVariant.h"
#include "nodus/variant/VarAccess.h"
#include "nodus/variant/VarBlock.h"
#include "nodus/variant/VariantExceptions.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace Nodus::Variant {

using Node = Var::Node;

namespace {

bool IsContainer(VarType type) {
    return type == VarType::List || type == VarType::Tree || type == VarType::Object;
}

bool IsKeyed(VarType type) {
    return type == VarType::Tree || type == VarType::Object;
}

// A parent link can point at a node that has lost its last handle and whose memory remains only
// for such links. The strong count tells the two apart, so a parent is tested here before it is
// used. The shared Null node counts as alive whatever its count.
bool IsAlive(const Node* node) {
    return node != nullptr && (node->mImmortal || node->mStrong > 0);
}

// Any type but List is measured by its tree entries, so callers make sure that the node is a
// container first.
std::int32_t CountOf(const Node& node) {
    const std::size_t count = node.mType == VarType::List ? node.mListVars.size() : node.mTreeVars.size();
    return static_cast<std::int32_t>(count);
}

Node* ChildAt(const Node& node, std::int32_t index) {
    return node.mType == VarType::List
               ? VarAccess::NodeOf(node.mListVars[static_cast<std::size_t>(index)])
               : VarAccess::NodeOf(node.mTreeVars[static_cast<std::size_t>(index)].mValue);
}

// Searches by node identity, not by value. The same node may stand in a list twice; the first
// position is given then.
std::int32_t PositionOf(const Node& container, const Node* child) {
    const std::int32_t count = CountOf(container);
    for (std::int32_t i = 0; i < count; ++i) {
        if (ChildAt(container, i) == child) return i;
    }
    return -1;
}

void CheckIndex(const Node& node, std::int32_t index) {
    if (index < 0 || index >= CountOf(node)) throw ArgumentOutOfRangeException("index");
}

// Guards the setters of type and data. The shared Null node is handed out to many holders, and a
// change through one would show in all of them.
void CheckWritable(const Node& node) {
    if (node.mImmortal) throw InvalidOperationException("the shared Null node cannot change");
}

// A container must not end up inside itself: that would hold its nodes
// forever and send every walk round in circles. Parent links show the
// chain a container was last put into, which catches the usual mistakes.
void CheckNotInside(const Node* container, const Var& v) {
    const Node* node = VarAccess::NodeOf(v);
    // A leaf holds no children, so putting it anywhere cannot close a ring.
    if (!IsContainer(node->mType)) return;
    const Node* at = container;
    // The walk starts at the container itself, which catches a node added to itself. The step
    // limit ends it when links set by hand already form a ring.
    for (std::int32_t steps = 0; at != nullptr && steps <= Var::MaxDepth; ++steps) {
        if (at == node) throw ArgumentException("a node cannot be put inside itself");
        at = IsAlive(at->mParent) ? at->mParent : nullptr;
    }
}

void RequireNode(const Var& v) {
    if (!v) throw ArgumentNullException("v");
}

// Stores the value in four bytes, lowest first, whatever the byte order of the machine: 300 is
// 0x12C and becomes 2C 01 00 00. Floats and type values use the same layout through their 32-bit
// patterns.
void SetIntBytes(VarBytes& data, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    std::uint8_t* place = data.Prepare(4);
    place[0] = static_cast<std::uint8_t>(bits);
    place[1] = static_cast<std::uint8_t>(bits >> 8);
    place[2] = static_cast<std::uint8_t>(bits >> 16);
    place[3] = static_cast<std::uint8_t>(bits >> 24);
}

// The caller has checked the index. The handle is moved out before the erase, so the child stays
// alive and is returned to the caller with no parent.
Var Removed(Node& container, std::int32_t index) {
    Var child;
    if (container.mType == VarType::List) {
        auto at = container.mListVars.begin() + index;
        child = std::move(*at);
        container.mListVars.erase(at);
    } else {
        auto at = container.mTreeVars.begin() + index;
        child = std::move(at->mValue);
        container.mTreeVars.erase(at);
    }
    VarAccess::Link(VarAccess::NodeOf(child), nullptr);
    return child;
}

// Which operation is walking a path. It decides between an exception and a quiet miss, and gives
// the name for the exception's text.
enum class Walk { Get, Find, Insert, Replace, Remove };

std::string_view OperationText(Walk walk) {
    switch (walk) {
    case Walk::Insert:
        return "Insert(NodePath, Var)";
    case Walk::Replace:
        return "Replace(NodePath, Var)";
    case Walk::Remove:
        return "Remove(NodePath)";
    // Covers Get. Find does not come here, because PresentPosition answers -2 for it before
    // anything is thrown.
    default:
        return "Get(NodePath)";
    }
}

[[noreturn]] void ThrowUnsupported(Walk walk, VarType type) {
    throw VariantUnsupportedFunctionalityException(OperationText(walk), type);
}

// The position the step names among the present children, or -1; throws (or,
// for Find, gives -2) when the node is not a container.
std::int32_t PresentPosition(const Node& node, const NodeRoute& step, Walk walk) {
    if (node.mType == VarType::List) {
        // An index step fits lists and a name step fits keyed nodes. The wrong kind of step counts
        // as a miss, just like an index out of range or an unknown name.
        if (step.RouteType() == NodeRouteType::Index && step.Index() >= 0 && step.Index() < CountOf(node))
            return step.Index();
        return -1;
    }
    if (IsKeyed(node.mType)) {
        return step.RouteType() == NodeRouteType::Name ? VarAccess::FindKey(node, step.Name()) : -1;
    }
    if (walk == Walk::Find) return -2;
    ThrowUnsupported(walk, node.mType);
}

// Follows every step but the last. Gives the container the last step applies
// to and leaves `step` on that step; null when Find cannot go on.
Node* WalkToLast(Node* node, const NodeRoute*& step, Walk walk) {
    // Each step but the last must name a child that exists; nothing is created on the way. For a
    // route of three steps the loop runs twice and returns the node to which the third applies.
    // `step` is a reference so that the caller sees where the walk ended.
    while (step->Next() != nullptr) {
        const std::int32_t at = PresentPosition(*node, *step, walk);
        // For Find, -1 and -2 end alike. The other operations reach this with -1 only, as a node
        // that is no container has already thrown.
        if (at < 0) {
            if (walk == Walk::Find) return nullptr;
            throw VariantPathException(step->Path());
        }
        node = ChildAt(*node, at);
        step = step->Next();
    }
    return node;
}

// Resolves the whole path for GetValue and Find. Under Find a miss at any step gives null; under
// Get it throws with the path of the step that failed.
Node* Lookup(Node* start, const NodeRoute& path, Walk walk) {
    const NodeRoute* step = &path;
    Node* container = WalkToLast(start, step, walk);
    if (container == nullptr) return nullptr;
    const std::int32_t at = PresentPosition(*container, *step, walk);
    if (at >= 0) return ChildAt(*container, at);
    if (walk == Walk::Find) return nullptr;
    throw VariantPathException(step->Path());
}

const char* const kNoneOperation = "a member of a none variant";

bool IsWhiteSpace(char16_t unit) {
    return (unit >= 0x09 && unit <= 0x0D) || unit == 0x20 || unit == 0x85 || unit == 0xA0 || unit == 0x1680 ||
           (unit >= 0x2000 && unit <= 0x200A) || unit == 0x2028 || unit == 0x2029 || unit == 0x202F ||
           unit == 0x205F || unit == 0x3000;
}

// Gives the order of key characters: '_' is 0, digits are 1 to 10, letters 11 to 36 in either
// case, and any other byte follows at 37 plus its value. So 'b' and 'B' both give 12, and '-' (45)
// gives 82. Two different bytes share a rank only when they are the two cases of one letter.
int KeyRank(unsigned char c) {
    if (c == '_') return 0;
    if (c >= '0' && c <= '9') return 1 + (c - '0');
    if (c >= 'a' && c <= 'z') return 11 + (c - 'a');
    if (c >= 'A' && c <= 'Z') return 11 + (c - 'A');
    return 37 + c;
}

} // namespace

// A binary search, so it depends on the entries being sorted by CompareKeys. A new way of adding
// entries must keep that order, or present keys are no longer found.
std::int32_t VarAccess::FindKey(const Node& node, std::string_view key) {
    const auto& entries = node.mTreeVars;
    auto at = std::lower_bound(
        entries.begin(), entries.end(), key,
        [](const Var::TreeEntry& e, std::string_view k) { return Var::CompareKeys(e.mKey, k) < 0; });
    // The search gives the first entry not below the key, which may well be a different key.
    if (at == entries.end() || at->mKey != key) return -1;
    return static_cast<std::int32_t>(at - entries.begin());
}

// Measures the key in UTF-16 units and notes whether it is pure ASCII. For ASCII the byte count is
// the unit count, which saves the conversion; "é" takes two bytes in UTF-8 but is one unit. The
// count is kept in 32 bits, so a longer key is refused.
VarAccess::KeyForm VarAccess::FormOf(std::string_view key) {
    const bool ascii =
        std::all_of(key.begin(), key.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    const std::size_t units = ascii ? key.size() : Conversion::Utf16Length(key);
    if (units > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw ArgumentOutOfRangeException("key");
    return {static_cast<std::int32_t>(units), ascii};
}

void VarAccess::AddEntry(Node& container, std::string key, Var v) {
    const KeyForm form = FormOf(key);
    AddEntry(container, std::move(key), form, std::move(v));
}

// Puts the entry at its sorted place and links the child. A duplicate key throws before the
// container or the child has changed. The form must be that of the key, since it is stored without
// a test.
void VarAccess::AddEntry(Node& container, std::string key, KeyForm form, Var v) {
    auto& entries = container.mTreeVars;
    auto at = entries.end();
    // Readers and copies deliver keys in order: appending is the common case.
    if (!entries.empty() && Var::CompareKeys(entries.back().mKey, key) >= 0) {
        // The last key is not below the new one, so the search always stops at a real entry and
        // `at` can be read without a test for the end.
        at = std::lower_bound(
            entries.begin(), entries.end(), key,
            [](const Var::TreeEntry& e, const std::string& k) { return Var::CompareKeys(e.mKey, k) < 0; });
        if (at->mKey == key)
            throw DuplicateKeyException("An item with the same key has already been added. Key: " + key);
    }
    // Taken now, because both branches below move the handle away before the link is set.
    Node* child = v.mNode;
    if (at == entries.end())
        entries.emplace_back(std::move(key), form.mUnits, form.mAscii, std::move(v));
    else
        entries.insert(at, Var::TreeEntry{std::move(key), form.mUnits, form.mAscii, std::move(v)});
    Link(child, &container);
}

void VarAccess::ThrowTooDeep() {
    throw IndexOutOfRangeException("a variant tree nests deeper than " + Conversion::ToString(Var::MaxDepth) +
                                   " containers");
}

// Joins byte pairs, low byte first, into UTF-16 units. An odd number of bytes cannot be such text
// and fails as a conversion of the given type.
std::u16string VarAccess::UnitsOf(std::span<const std::uint8_t> data, VarType type) {
    if (data.size() % 2 != 0) throw VariantConvertException(type, VarValueKind::String);
    std::u16string units(data.size() / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i)
        units[i] = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));
    return units;
}

// Turns stored UTF-16 into UTF-8. Text that is ASCII throughout is copied byte by byte; the first
// other unit sends the whole text through the general conversion, not just the rest of it.
std::string VarAccess::TextOf(std::span<const std::uint8_t> data, VarType type) {
    if (data.size() % 2 != 0) throw VariantConvertException(type, VarValueKind::String);
    const std::size_t units = data.size() / 2;
    std::size_t ascii = 0;
    while (ascii < units && data[2 * ascii + 1] == 0 && data[2 * ascii] < 0x80) ++ascii;
    if (ascii < units) return Conversion::ToUtf8(UnitsOf(data, type));
    std::string text(units, '\0');
    for (std::size_t i = 0; i < units; ++i) text[i] = static_cast<char>(data[2 * i]);
    return text;
}

// Stores text as UTF-16, low byte first, without a terminator: "Ab" becomes 41 00 62 00. The
// length is found before anything is written, because the loops write through a bare pointer and
// must fill exactly the prepared room.
void VarAccess::SetText(VarBytes& data, std::string_view text) {
    const bool ascii =
        std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    const std::size_t units = ascii ? text.size() : Conversion::Utf16Length(text);
    std::uint8_t* place = data.Prepare(2 * units);
    if (ascii) {
        for (const char c : text) {
            *place++ = static_cast<std::uint8_t>(c);
            *place++ = 0;
        }
        return;
    }
    Conversion::ForEachUtf16Unit(text, [&place](char16_t unit) {
        *place++ = static_cast<std::uint8_t>(unit);
        *place++ = static_cast<std::uint8_t>(unit >> 8);
    });
}

void VarAccess::SetText(VarBytes& data, std::u16string_view text) {
    std::uint8_t* place = data.Prepare(2 * text.size());
    for (const char16_t unit : text) {
        *place++ = static_cast<std::uint8_t>(unit);
        *place++ = static_cast<std::uint8_t>(unit >> 8);
    }
}

bool VarAccess::IsBlank(std::u16string_view text) {
    return std::all_of(text.begin(), text.end(), IsWhiteSpace);
}

// Works on the stored bytes directly, two per unit. Empty data counts as blank, and a single byte
// left at the end is not looked at.
bool VarAccess::IsBlank(std::span<const std::uint8_t> units) {
    for (std::size_t i = 0; i + 1 < units.size(); i += 2) {
        if (!IsWhiteSpace(static_cast<char16_t>(units[i] | (units[i + 1] << 8)))) return false;
    }
    return true;
}

// Gives a text for each named type. Containers show only their kind and size, such as "List: 3",
// and Null gives an empty text. A type value without a name, which SetType can leave in a node,
// ends in the exception below the switch.
std::string VarAccess::TextForm(const Node& node) {
    switch (node.mType) {
    case VarType::Null:
        return std::string();
    case VarType::Bool:
        return BoolOf(node.mData) ? "True" : "False";
    case VarType::Int:
        return Conversion::ToString(IntOf(node.mData));
    case VarType::Float:
        return Conversion::ToString(FloatOf(node.mData));
    case VarType::String:
        return TextOf(node.mData, VarType::String);
    case VarType::ByteArray:
        return Conversion::ByteArrayToHexString(node.mData);
    case VarType::Type:
        return Conversion::ToString(static_cast<VarType>(IntOf(node.mData)));
    case VarType::List:
        return "List: " + Conversion::ToString(CountOf(node));
    case VarType::Tree:
        return "Tree: " + Conversion::ToString(CountOf(node));
    case VarType::Object:
        return "Object: " + Conversion::ToString(CountOf(node));
    }
    throw VariantConvertException(node.mType, VarValueKind::String);
}

// Only the lowest bit counts, so a stored 3 reads as true and a stored 2 as false.
bool VarAccess::BoolOf(std::span<const std::uint8_t> data) {
    return (Conversion::ToUInt8(data) & 1) != 0;
}

std::int32_t VarAccess::IntOf(std::span<const std::uint8_t> data) {
    return static_cast<std::int32_t>(Conversion::ToUInt32(data));
}

// Takes the bits over as they are, the counterpart of the bit_cast in the float constructor; no
// numeric conversion happens.
float VarAccess::FloatOf(std::span<const std::uint8_t> data) {
    return std::bit_cast<float>(Conversion::ToUInt32(data));
}

// Makes a Null node of its own, which may be changed later. That differs from Null(), which gives
// the shared and unchangeable node, and from Var(nullptr), which holds no node at all.
Var::Var() : mNode(new Node(VarType::Null)) {}

Var::Var(bool value) : mNode(new Node(VarType::Bool)) {
    mNode->mData.Prepare(1)[0] = value ? 1 : 0;
}

Var::Var(std::int32_t value) : mNode(new Node(VarType::Int)) {
    SetIntBytes(mNode->mData, value);
}

Var::Var(float value) : mNode(new Node(VarType::Float)) {
    SetIntBytes(mNode->mData, std::bit_cast<std::int32_t>(value));
}

// Starts as a Null node, which is the result for no value, and is turned into a Float when there
// is one.
Var::Var(std::optional<float> value) : Var() {
    if (value) {
        mNode->mType = VarType::Float;
        SetIntBytes(mNode->mData, std::bit_cast<std::int32_t>(*value));
    }
}

Var::Var(std::string_view value) : mNode(new Node(VarType::String)) {
    VarAccess::SetText(mNode->mData, value);
}

Var::Var(const char* value) {
    // Refused before a node is made, as no text can be built from a null pointer.
    if (value == nullptr) throw ArgumentNullException("value");
    mNode = new Node(VarType::String);
    VarAccess::SetText(mNode->mData, std::string_view(value));
}

Var::Var(std::u16string_view value) : mNode(new Node(VarType::String)) {
    VarAccess::SetText(mNode->mData, value);
}

Var::Var(const char16_t* value) {
    if (value == nullptr) throw ArgumentNullException("value");
    mNode = new Node(VarType::String);
    VarAccess::SetText(mNode->mData, std::u16string_view(value));
}

Var::Var(std::vector<std::uint8_t> value) : mNode(new Node(VarType::ByteArray)) {
    mNode->mData.Assign(std::move(value));
}

Var::Var(VarType value) : mNode(new Node(VarType::Type)) {
    SetIntBytes(mNode->mData, static_cast<std::int32_t>(value));
}

// The list holds the same nodes as the vector, not copies, and becomes their parent. All elements
// are tested before the list is made. A new list cannot lie inside an element, so the cycle test
// that Add needs is left out.
Var::Var(const std::vector<Var>& data) {
    for (const Var& element : data) RequireNode(element);
    mNode = new Node(VarType::List);
    mNode->mListVars.reserve(data.size());
    for (const Var& element : data) {
        mNode->mListVars.push_back(Var(element));
        VarAccess::Link(element.mNode, mNode);
    }
}

// Takes any type with any bytes and compares neither with the other. The typed reads later
// interpret the bytes as they stand.
Var::Var(VarType type, std::vector<std::uint8_t> data) : mNode(new Node(type)) {
    mNode->mData.Assign(std::move(data));
}

// Takes apart a node that has lost its last handle, together with the children that lose theirs
// with it. Waiting nodes form a chain through mNextDead. Take a tree holding a list that holds an
// Int: the tree is handled first and puts the list on the chain, and handling the list then frees
// the Int at once.
void Var::Dispose(Node* first) noexcept {
    // Iterative, so dropping a deep tree cannot exhaust the stack. A node is
    // held by one extra link while it waits, so no link it still has to
    // drop can free it early.
    ++first->mLinks;
    first->mNextDead = nullptr;
    Node* dead = first;
    while (dead != nullptr) {
        Node* node = dead;
        dead = std::exchange(node->mNextDead, nullptr);
        auto release = [&](Var& holder) {
            // The handle is emptied here, so releasing the arrays further down finds nothing to
            // drop and does not recurse.
            Node* child = std::exchange(holder.mNode, nullptr);
            if (child == nullptr) return;
            // The child's link was counted on this node and has to be given back, or the count
            // would never reach zero. A child last linked to another container keeps that link.
            if (child->mParent == node) {
                child->mParent = nullptr;
                --node->mLinks;
            }
            // An immortal child is not counted down. Another child that still has handles
            // elsewhere lives on.
            if (!child->mImmortal && --child->mStrong == 0) {
                // A leaf nothing else links to goes at once.
                if (child->mLinks == 0 && child->mParent == nullptr && child->mListVars.empty() &&
                    child->mTreeVars.empty()) {
                    VarAccess::Free(child);
                    return;
                }
                // The extra link for the waiting time, given back at the end of the turn that
                // handles this node.
                ++child->mLinks;
                child->mNextDead = dead;
                dead = child;
            }
        };
        for (Var& child : node->mListVars) release(child);
        for (TreeEntry& entry : node->mTreeVars) release(entry.mValue);
        node->mListVars.Release();
        node->mTreeVars.Release();
        node->mData.Clear();
        if (node->mParent != nullptr) VarAccess::Link(node, nullptr);
        // Memory goes only when nothing links here any more. Otherwise the node stays as an empty
        // shell with a strong count of 0, which IsAlive reports as dead.
        if (--node->mLinks == 0) VarAccess::Free(node);
    }
}

// The gate for members that need a node: a handle that holds none throws here instead of being
// dereferenced.
Node& Var::Get() const {
    if (mNode == nullptr) throw NullReferenceException(std::string(kNoneOperation) + " was used");
    return *mNode;
}

// Made on first use and marked immortal before anyone else can see it. From then on the setters
// refuse to change it and Dispose does not count it down.
const Var& Var::Null() {
    static const Var null = [] {
        Var shared(VarType::Null, {});
        shared.mNode->mImmortal = true;
        return shared;
    }();
    return null;
}

Var Var::CreateList() {
    return Var(new Node(VarType::List));
}

Var Var::CreateList(std::span<const Var> data) {
    // Tested as a whole first, so a none handle anywhere fails before the list is built.
    for (const Var& element : data) RequireNode(element);
    Var list = CreateList();
    for (const Var& element : data) list.Add(element);
    return list;
}

Var Var::CreateList(std::initializer_list<Var> data) {
    return CreateList(std::span<const Var>(data.begin(), data.size()));
}

Var Var::CreateList(std::span<const std::string> data) {
    Var list = CreateList();
    list.mNode->mListVars.reserve(data.size());
    for (const std::string& text : data) VarAccess::Append(*list.mNode, Var(text));
    return list;
}

Var Var::CreateTree() {
    return Var(new Node(VarType::Tree));
}

// Inserts a Null node under each text. A Null node can hold nothing, so a path of more than one
// step fails here, and so does a name given twice.
Var Var::CreateTree(std::span<const std::string> data) {
    Var tree = CreateTree();
    for (const std::string& path : data) tree.Insert(path);
    return tree;
}

Var Var::CreateTree(std::string_view key, Var value) {
    Var tree = CreateTree();
    tree.Insert(key, std::move(value));
    return tree;
}

// Keys are read as paths, by the rules of Insert. A name that comes again is therefore no plain
// duplicate: its value is appended if the first value is a List, and fails otherwise.
Var Var::CreateTree(std::span<const std::pair<std::string, Var>> data) {
    Var tree = CreateTree();
    for (const auto& [key, value] : data) tree.Insert(key, value);
    return tree;
}

Var Var::CreateTree(std::initializer_list<std::pair<std::string_view, Var>> data) {
    Var tree = CreateTree();
    for (const auto& [key, value] : data) tree.Insert(key, value);
    return tree;
}

// An object is a keyed container whose mData holds the name of its type as text. A name that is
// empty or only white space is refused.
Var Var::CreateObject(std::string_view type) {
    Var object(new Node(VarType::Object));
    VarAccess::SetText(object.mNode->mData, type);
    if (VarAccess::IsBlank(object.mNode->mData)) throw ArgumentNullException("type");
    return object;
}

Var Var::CreateDefault(VarType type) {
    switch (type) {
    case VarType::Null:
        return Var();
    case VarType::Bool:
        return Var(false);
    case VarType::Int:
        return Var(0);
    case VarType::Float:
        return Var(0.0f);
    case VarType::String:
        return Var(std::string_view());
    case VarType::ByteArray:
        return Var(std::vector<std::uint8_t>());
    case VarType::List:
        return CreateList();
    case VarType::Tree:
        return CreateTree();
    // Type and Object end here along with unnamed values; an Object could not be made without the
    // name of its type.
    default:
        throw VariantUnsupportedFunctionalityException("CreateDefault(VarType)", type);
    }
}

VarType Var::Type() const {
    return Get().mType;
}

// Changes the tag alone. Bytes and children stay as they are, so an Int turned into a Float shows
// the same four bytes as another number, and the children of a List turned into a Tree are no
// longer counted.
void Var::SetType(VarType type) {
    Node& node = Get();
    CheckWritable(node);
    node.mType = type;
}

const VarBytes& Var::Data() const {
    return Get().mData;
}

// Replaces the bytes without testing that they suit the node's type.
void Var::SetData(std::vector<std::uint8_t> data) {
    Node& node = Get();
    CheckWritable(node);
    node.mData.Assign(std::move(data));
}

Var Var::Parent() const {
    Node* parent = Get().mParent;
    // A parent whose last handle is gone gives none, although its memory may still be there.
    return IsAlive(parent) ? VarAccess::Hold(parent) : Var(nullptr);
}

// Sets the link only; the parent does not come to hold this node. GetMyIndex then gives -1 unless
// the parent already contained it. A none parent removes the link.
void Var::SetParent(const Var& parent) {
    VarAccess::Link(&Get(), parent.mNode);
}

bool Var::IsNumeric() const {
    const VarType type = Type();
    return type == VarType::Int || type == VarType::Float;
}

bool Var::IsComplex() const {
    return IsContainer(Type());
}

// Like the typed reads after it, this demands the exact type and converts nothing: ToFloat on an
// Int node holding 3 throws.
bool Var::ToBool() const {
    const Node& node = Get();
    if (node.mType != VarType::Bool) throw VariantConvertException(node.mType, VarValueKind::Bool);
    return VarAccess::BoolOf(node.mData);
}

std::int32_t Var::ToInt() const {
    const Node& node = Get();
    if (node.mType != VarType::Int) throw VariantConvertException(node.mType, VarValueKind::Int);
    return VarAccess::IntOf(node.mData);
}

float Var::ToFloat() const {
    const Node& node = Get();
    if (node.mType != VarType::Float) throw VariantConvertException(node.mType, VarValueKind::Float);
    return VarAccess::FloatOf(node.mData);
}

std::optional<float> Var::ToNullableFloat() const {
    const Node& node = Get();
    if (node.mType == VarType::Null) return std::nullopt;
    if (node.mType != VarType::Float) throw VariantConvertException(node.mType, VarValueKind::NullableFloat);
    return VarAccess::FloatOf(node.mData);
}

// Refers to the node's own bytes, so the result is usable only while the node lives and its data
// stays unchanged.
const VarBytes& Var::ToByteArray() const {
    const Node& node = Get();
    if (node.mType != VarType::ByteArray) throw VariantConvertException(node.mType, VarValueKind::ByteArray);
    return node.mData;
}

VarType Var::ToVarType() const {
    const Node& node = Get();
    if (node.mType != VarType::Type) throw VariantConvertException(node.mType, VarValueKind::VarType);
    return static_cast<VarType>(VarAccess::IntOf(node.mData));
}

// Accepts String nodes only, while ToString below has a text for other types too.
std::u16string Var::ToU16String() const {
    const Node& node = Get();
    if (node.mType != VarType::String) throw VariantConvertException(node.mType, VarValueKind::String);
    return VarAccess::UnitsOf(node.mData, VarType::String);
}

std::string Var::ToString() const {
    return VarAccess::TextForm(Get());
}

std::int32_t Var::Count() const {
    const Node& node = Get();
    if (!IsContainer(node.mType)) throw VariantUnsupportedFunctionalityException("Count", node.mType);
    return CountOf(node);
}

// For trees and objects the index counts entries in key order, so adding a key can shift the
// positions of others.
Var Var::GetValue(std::int32_t index) const {
    const Node& node = Get();
    if (!IsContainer(node.mType))
        throw VariantUnsupportedFunctionalityException(" GetValue(int)", node.mType);
    CheckIndex(node, index);
    return VarAccess::Hold(ChildAt(node, index));
}

// The key is returned by reference into the entry; a caller that changes the container must copy
// it first.
const std::string& Var::GetKey(std::int32_t index) const {
    const Node& node = Get();
    if (!IsKeyed(node.mType)) throw VariantUnsupportedFunctionalityException("GetKey(int)", node.mType);
    CheckIndex(node, index);
    return node.mTreeVars[static_cast<std::size_t>(index)].mKey;
}

// Makes its tests before it changes anything and returns the node that was added, so the caller
// can go on filling it.
Var Var::Add(Var v) {
    Node& node = Get();
    if (node.mType != VarType::List) throw VariantUnsupportedFunctionalityException("Add(Var)", node.mType);
    RequireNode(v);
    CheckNotInside(&node, v);
    VarAccess::Append(node, v);
    return v;
}

Var Var::Add(std::string_view key, Var v) {
    Node& node = Get();
    if (!IsKeyed(node.mType)) throw VariantUnsupportedFunctionalityException("Add(string, Var)", node.mType);
    RequireNode(v);
    CheckNotInside(&node, v);
    VarAccess::AddEntry(node, std::string(key), v);
    return v;
}

// Skips a handle that holds no node. A Null node is a value like any other and is added.
Var Var::AddIfNotNull(std::string_view key, Var v) {
    if (!v) return nullptr;
    return Add(key, std::move(v));
}

Var Var::Insert(std::string_view path, Var v) {
    return Insert(*Conversion::ToRoute(path).Path(), std::move(v));
}

Var Var::Insert(std::string_view path) {
    return Insert(*Conversion::ToRoute(path).Path(), Var());
}

Var Var::Insert(std::int32_t index, Var value) {
    return Insert(NodeRoute(index), std::move(value));
}

// Acts by what the last step meets. In a list it inserts at the index; in a keyed container a new
// name becomes an entry, and a name already there must hold a List, to which the value is
// appended. Anything else throws, and missing containers on the way are not created.
Var Var::Insert(const NodeRoute& path, Var v) {
    Node& self = Get();
    RequireNode(v);
    const NodeRoute* step = &path;
    Node* container = WalkToLast(&self, step, Walk::Insert);
    if (container->mType == VarType::List) {
        const std::int32_t at = step->Index();
        // One past the end is allowed and appends: a list of 3 takes indices 0 to 3, while 4
        // fails.
        if (step->RouteType() != NodeRouteType::Index || at < 0 || at > CountOf(*container))
            throw VariantPathException(step->Path());
        CheckNotInside(container, v);
        container->mListVars.insert(container->mListVars.begin() + at, Var(v));
        VarAccess::Link(v.mNode, container);
        return v;
    }
    if (!IsKeyed(container->mType)) ThrowUnsupported(Walk::Insert, container->mType);
    if (step->RouteType() != NodeRouteType::Name) throw VariantPathException(step->Path());
    const std::int32_t at = VarAccess::FindKey(*container, step->Name());
    if (at < 0) {
        CheckNotInside(container, v);
        VarAccess::AddEntry(*container, step->Name(), v);
        return v;
    }
    Node* held = VarAccess::NodeOf(container->mTreeVars[static_cast<std::size_t>(at)].mValue);
    if (held->mType != VarType::List) throw VariantPathException(step->Path());
    // The value goes into the held list, one level further down, so the test starts from that
    // list.
    CheckNotInside(held, v);
    VarAccess::Append(*held, v);
    return v;
}

Var Var::Replace(std::string_view path, Var v) {
    return Replace(*Conversion::ToRoute(path).Path(), std::move(v));
}

// Puts the value in place of the one the path names. A list needs an existing index, but a name
// missing from a keyed container is added, with none as the result. The displaced node is returned
// for a one-step path; a longer path gives none even when something was replaced.
Var Var::Replace(const NodeRoute& path, Var v) {
    Node& self = Get();
    RequireNode(v);
    const bool oneStep = path.Next() == nullptr;
    const NodeRoute* step = &path;
    Node* container = WalkToLast(&self, step, Walk::Replace);
    Var* slot = nullptr;
    if (container->mType == VarType::List) {
        const std::int32_t at = PresentPosition(*container, *step, Walk::Replace);
        if (at < 0) throw VariantPathException(step->Path());
        slot = &container->mListVars[static_cast<std::size_t>(at)];
    } else if (IsKeyed(container->mType)) {
        if (step->RouteType() != NodeRouteType::Name) throw VariantPathException(step->Path());
        const std::int32_t at = VarAccess::FindKey(*container, step->Name());
        if (at < 0) {
            CheckNotInside(container, v);
            VarAccess::AddEntry(*container, step->Name(), v);
            return nullptr;
        }
        slot = &container->mTreeVars[static_cast<std::size_t>(at)].mValue;
    } else {
        ThrowUnsupported(Walk::Replace, container->mType);
    }
    CheckNotInside(container, v);
    Var displaced = std::exchange(*slot, v);
    // The old node is unlinked before the new one is linked. When both are the same node, the
    // reverse order would leave it in the container without a parent.
    VarAccess::Link(displaced.mNode, nullptr);
    VarAccess::Link(v.mNode, container);
    return oneStep ? displaced : Var(nullptr);
}

Var Var::Remove(std::string_view path) {
    return Remove(*Conversion::ToRoute(path).Path());
}

// The removed node comes back without a parent and lives on as long as the caller keeps the
// handle.
Var Var::Remove(const NodeRoute& path) {
    Node& self = Get();
    const NodeRoute* step = &path;
    Node* container = WalkToLast(&self, step, Walk::Remove);
    const std::int32_t at = PresentPosition(*container, *step, Walk::Remove);
    if (at < 0) throw VariantPathException(step->Path());
    return Removed(*container, at);
}

// Takes a position in any container, key order in trees and objects, where an index step in a path
// fits lists only.
Var Var::Remove(std::int32_t index) {
    Node& node = Get();
    if (!IsContainer(node.mType)) throw VariantUnsupportedFunctionalityException("Remove(int)", node.mType);
    CheckIndex(node, index);
    return Removed(node, index);
}

// Takes the node out of its parent and returns it. Without a living parent, or when the parent no
// longer holds it, as after Clear, nothing changes and the same node is returned.
Var Var::Remove() {
    Node& node = Get();
    Node* parent = node.mParent;
    if (!IsAlive(parent) || !IsContainer(parent->mType)) return *this;
    const std::int32_t at = PositionOf(*parent, &node);
    if (at < 0) return *this;
    return Removed(*parent, at);
}

void Var::Clear() {
    Node& node = Get();
    if (!IsContainer(node.mType)) throw VariantUnsupportedFunctionalityException("Clear()", node.mType);
    // The former children keep their links; a link never owns, so that is safe.
    node.mListVars.clear();
    node.mTreeVars.clear();
}

Var Var::GetValue(std::string_view path) const {
    return GetValue(*Conversion::ToRoute(path).Path());
}

Var Var::GetValue(const NodeRoute& path) const {
    return VarAccess::Hold(Lookup(&Get(), path, Walk::Get));
}

Var Var::Find(std::string_view path) const {
    return Find(*Conversion::ToRoute(path).Path());
}

// Gives none for a missing child and also for a path that leads through a leaf, where GetValue
// would throw.
Var Var::Find(const NodeRoute& path) const {
    Node* found = Lookup(&Get(), path, Walk::Find);
    return found != nullptr ? VarAccess::Hold(found) : Var(nullptr);
}

bool Var::TryGetValue(std::string_view path, Var& node) const {
    // Overwrites the caller's handle in either case, so a miss leaves none in it.
    node = Find(path);
    return static_cast<bool>(node);
}

bool Var::ContainsKey(std::string_view path) const {
    return static_cast<bool>(Find(path));
}

namespace {

// The name under which the parent holds the node: its key, or its index as decimal text in a list.
// A link alone is not enough; the parent must really contain the node.
std::optional<std::string> NameIn(const Node& node) {
    const Node* parent = node.mParent;
    if (!IsAlive(parent) || !IsContainer(parent->mType)) return std::nullopt;
    const std::int32_t at = PositionOf(*parent, &node);
    if (at < 0) return std::nullopt;
    if (parent->mType == VarType::List) return Conversion::ToString(at);
    return parent->mTreeVars[static_cast<std::size_t>(at)].mKey;
}

} // namespace

std::optional<std::string> Var::GetMyName() const {
    return NameIn(Get());
}

// Collects names from the node upwards and joins them in reverse. An element at index 2 of a list
// stored under "Items" in the root collects "2" and "Items" and gives "Items/2" when the separator
// is '/'. The root adds no name of its own, and a root asked for its path gives no value.
std::optional<std::string> Var::GetMyPath(char separator) const {
    const Node& node = Get();
    if (!IsAlive(node.mParent)) return std::nullopt;
    std::vector<std::string> names{NameIn(node).value_or(std::string())};
    for (const Node* at = node.mParent; IsAlive(at->mParent); at = at->mParent) {
        // Links set by hand can form a ring; no real tree is this deep.
        if (names.size() > static_cast<std::size_t>(MaxDepth)) VarAccess::ThrowTooDeep();
        names.push_back(NameIn(*at).value_or(std::string()));
    }
    std::string path;
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        // The second test keeps the separator after an empty first name: "" and "2" give "/2", not
        // "2".
        if (!path.empty() || name != names.rbegin()) path += separator;
        path += *name;
    }
    return path;
}

std::int32_t Var::GetMyIndex() const {
    const Node& node = Get();
    const Node* parent = node.mParent;
    if (!IsAlive(parent) || !IsContainer(parent->mType)) return -1;
    return PositionOf(*parent, &node);
}

namespace {

// Copies the node with all its descendants, so later changes to one tree do not show in the other.
// The copy's top node has no parent. `depth` starts at 1 and grows with each level; only
// containers test it, which bounds the recursion.
Var CloneNode(const Node& source, std::int32_t depth) {
    Var copy = VarAccess::Make(source.mType);
    Node& node = VarAccess::Checked(copy);
    // Copied for containers as well, since an Object keeps the name of its type here.
    node.mData = source.mData;
    if (!IsContainer(source.mType)) return copy;
    VarAccess::CheckDepth(depth);
    node.mListVars.reserve(source.mListVars.size());
    for (const Var& child : source.mListVars)
        VarAccess::Append(node, CloneNode(*VarAccess::NodeOf(child), depth + 1));
    // Every key a tree can hold is copied as it is, in the order it is held.
    node.mTreeVars.reserve(source.mTreeVars.size());
    for (const Var::TreeEntry& entry : source.mTreeVars) {
        Var child = CloneNode(*VarAccess::NodeOf(entry.mValue), depth + 1);
        Node* childNode = VarAccess::NodeOf(child);
        // Appended without a search, because the source entries are already sorted and free of
        // duplicates; their stored key forms remain valid too.
        node.mTreeVars.push_back(
            Var::TreeEntry{entry.mKey, entry.mKeyUnits, entry.mKeyAscii, std::move(child)});
        VarAccess::Link(childNode, &node);
    }
    return copy;
}

} // namespace

Var Var::Clone(const Var& v) {
    if (!v) return nullptr;
    return CloneNode(*v.mNode, 1);
}

// Links the copy to the parent but does not put it among the parent's children. A none handle is
// passed through as none.
Var Var::Clone(const Var& v, const Var& parent) {
    Var copy = Clone(v);
    if (copy) VarAccess::Link(copy.mNode, parent.mNode);
    return copy;
}

// Copies the bytes of another leaf of the same type and leaves the type and parent alone. Setting
// a node to itself does nothing, which is why the test for a writable node comes only after that
// comparison.
Var& Var::SetData(const Var& v) {
    Node& node = Get();
    RequireNode(v);
    if (v.IsComplex()) throw VariantUnsupportedFunctionalityException("SetData(Var v)", node.mType);
    if (v.mNode->mType != node.mType) throw ArgumentException("different types");
    if (v.mNode != &node) {
        CheckWritable(node);
        node.mData = v.mNode->mData;
    }
    return *this;
}

// Counts stored bytes, not characters: a String "abc" has a length of 6.
std::int32_t Var::Length() const {
    return static_cast<std::int32_t>(Get().mData.size());
}

std::optional<std::string> Var::GetObjectType() const {
    const Node& node = Get();
    if (node.mType != VarType::Object)
        throw VariantUnsupportedFunctionalityException("GetObjectType()", node.mType);
    // No bytes means that no type name was ever stored, which differs from a wrong node type, for
    // which this throws.
    if (node.mData.empty()) return std::nullopt;
    return VarAccess::TextOf(node.mData, VarType::Object);
}

// True only for the one kind that matches the node's type. NullableFloat is matched by no type,
// and Null and the containers match no kind.
bool Var::CanAssignTo(VarValueKind kind) const {
    switch (Type()) {
    case VarType::Bool:
        return kind == VarValueKind::Bool;
    case VarType::Int:
        return kind == VarValueKind::Int;
    case VarType::Float:
        return kind == VarValueKind::Float;
    case VarType::String:
        return kind == VarValueKind::String;
    case VarType::ByteArray:
        return kind == VarValueKind::ByteArray;
    case VarType::Type:
        return kind == VarValueKind::VarType;
    default:
        return false;
    }
}

// A total order in three passes: character ranks first, then length, then letter case. "a1" comes
// before "B" because 11 is below 12, and "A" before "a1" because it is shorter. "aB" comes before
// "Ab", as the lowercase letter wins at the first difference. Only identical keys give 0, so keys
// that differ in case are separate entries.
int Var::CompareKeys(std::string_view l, std::string_view r) {
    const std::size_t common = std::min(l.size(), r.size());
    for (std::size_t i = 0; i < common; ++i) {
        const int rankL = KeyRank(static_cast<unsigned char>(l[i]));
        const int rankR = KeyRank(static_cast<unsigned char>(r[i]));
        if (rankL != rankR) return rankL < rankR ? -1 : 1;
    }
    if (l.size() != r.size()) return l.size() < r.size() ? -1 : 1;
    for (std::size_t i = 0; i < common; ++i) {
        // Ranks and lengths are equal here, so bytes that differ are one letter in two cases, and
        // looking at the left one is enough.
        if (l[i] != r[i]) return l[i] >= 'a' && l[i] <= 'z' ? -1 : 1;
    }
    return 0;
}

} // namespace Nodus::Variant
