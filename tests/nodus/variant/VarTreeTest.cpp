/*
 * Checks the behaviour of Var nodes: how they are made and read, how trees order their keys, how
 * paths find and change nodes, how parent links follow, and which failures come out. A Var acts as
 * a handle to a shared node, so a test can put a node into a container and then watch its parent
 * through the handle it kept. Comparing two Vars asks whether they are the same node, not whether
 * they hold equal data. FailureOf runs an action and hands back what it threw, so one expression
 * can check the failure's type or message. Many tests then look at the containers again to show
 * that a refused operation left them as they were.
 */
#include "VarTestSupport.h"

#include "nodus/base/ConversionRoute.h"
#include "nodus/base/Exceptions.h"
#include "nodus/base/Route.h"
#include "nodus/variant/Var.h"
#include "nodus/variant/VariantExceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

using namespace VarTest;
using Nodus::Variant::VariantConvertException;
using Nodus::Variant::VariantPathException;
using Nodus::Variant::VariantUnsupportedFunctionalityException;
using Nodus::Variant::VarValueKind;

namespace {

// Spells out the pair type so that nested braces such as {{"a", Var(1)}} convert directly to
// entries; the returned handle keeps the new tree alive.
Var TreeOf(std::initializer_list<std::pair<std::string_view, Var>> entries) {
    return Var::CreateTree(entries);
}

// Reads by position instead of by path, so the result shows the stored order and also works for
// keys that a path cannot name.
std::vector<std::string> KeysOf(const Var& tree) {
    std::vector<std::string> keys;
    for (std::int32_t i = 0; i < tree.Count(); ++i) keys.push_back(tree.GetKey(i));
    return keys;
}

TEST(VarMaking, ScalarsHoldTheirLittleEndianBytes) {
    struct Case {
        Var node;
        VarType type;
        Bytes data;
    };
    // Numbers are stored low byte first and text as UTF-16: -2 is 0xfffffffe, hence fe ff ff ff,
    // the UTF-8 pair d0 ba is U+043A, hence 3a 04, and U+1F600 becomes the surrogates d83d de00.
    // An empty optional gives a Null node, not a Float without data. The last row shows that a
    // type value without a name is kept with its bytes.
    const std::vector<Case> cases = {
        {Var(), VarType::Null, {}},
        {Var(true), VarType::Bool, {1}},
        {Var(false), VarType::Bool, {0}},
        {Var(-2), VarType::Int, {0xfe, 0xff, 0xff, 0xff}},
        {Var(1.0f), VarType::Float, {0x00, 0x00, 0x80, 0x3f}},
        {Var(std::optional<float>(-2.0f)), VarType::Float, {0x00, 0x00, 0x00, 0xc0}},
        {Var(std::optional<float>()), VarType::Null, {}},
        {Var("AB"), VarType::String, {0x41, 0x00, 0x42, 0x00}},
        {Var(std::string("\xd0\xba")), VarType::String, {0x3a, 0x04}},
        {Var(u"\U0001F600"), VarType::String, {0x3d, 0xd8, 0x00, 0xde}},
        {Var(Bytes{0x0a, 0xff}), VarType::ByteArray, {0x0a, 0xff}},
        {Var(VarType::Tree), VarType::Type, {9, 0, 0, 0}},
        {Var(static_cast<VarType>(2), Bytes{1, 2, 3}), static_cast<VarType>(2), {1, 2, 3}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.node.Type(), c.type) << Describe(c.node);
        EXPECT_EQ(c.node.Data(), c.data) << Describe(c.node);
        // Length counts bytes, not characters, so "AB" has length 4.
        EXPECT_EQ(c.node.Length(), static_cast<std::int32_t>(c.data.size()));
        EXPECT_FALSE(c.node.Parent());
    }
}

// Moving a vector keeps its buffer, so an equal data pointer proves that the bytes were not copied
// on the way in. The second check compares the addresses of the vectors themselves: both accessors
// must return a reference to the one stored array.
TEST(VarMaking, ByteArrayNodeHoldsTheArrayItWasGiven) {
    Bytes bytes{1, 2, 3};
    const std::uint8_t* storage = bytes.data();
    Var node(std::move(bytes));
    EXPECT_EQ(node.ToByteArray().data(), storage);
    EXPECT_EQ(&node.ToByteArray(), &node.Data());
}

TEST(VarMaking, ListsAndTreesFromTheirSources) {
    Var a(1), b(2);
    Var list(std::vector<Var>{a, b});
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list[0], a);
    // Building a list links the given nodes themselves rather than copies, which is why the
    // handles a and b see the new parent.
    EXPECT_EQ(a.Parent(), list);
    EXPECT_EQ(b.Parent(), list);

    const std::vector<std::string> texts{"x", "y"};
    Var strings = Var::CreateList(std::span<const std::string>(texts));
    EXPECT_EQ(strings[1].ToString(), "y");

    const std::vector<std::string> paths{"a", "b"};
    // Given only names, CreateTree makes an entry for each and fills it with a null node.
    Var withNulls = Var::CreateTree(std::span<const std::string>(paths));
    EXPECT_EQ(KeysOf(withNulls), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(withNulls["b"].IsNull());

    Var pair = Var::CreateTree("k", Var(5));
    EXPECT_EQ(pair["k"].ToInt(), 5);

    Var object = Var::CreateObject("Door");
    EXPECT_TRUE(object.IsObject());
    EXPECT_FALSE(object.IsTree());
    EXPECT_EQ(object.GetObjectType(), "Door");
    // An object keeps its type name in its own data as UTF-16, two bytes per letter here, apart
    // from its children.
    EXPECT_EQ(object.Data(), (Bytes{'D', 0, 'o', 0, 'o', 0, 'r', 0}));
}

// Type and Object are absent from the table because CreateDefault refuses them, as the failure
// table at the end checks.
TEST(VarMaking, DefaultsByType) {
    struct Case {
        VarType type;
        std::string text;
    };
    const std::vector<Case> cases = {
        {VarType::Null, ""},        {VarType::Bool, "False"},   {VarType::Int, "0"},
        {VarType::Float, "0"},      {VarType::String, ""},      {VarType::ByteArray, ""},
        {VarType::List, "List: 0"}, {VarType::Tree, "Tree: 0"},
    };
    for (const auto& c : cases) {
        const Var made = Var::CreateDefault(c.type);
        EXPECT_EQ(made.Type(), c.type);
        EXPECT_EQ(made.ToString(), c.text);
    }
}

// Compares the predicates with Type() on one node of each listed kind, so a predicate that is too
// wide fails on some other node. Object must not count as Tree, although both have keyed children.
TEST(VarMaking, KindTestsAreTrueForExactlyTheirKinds) {
    const std::vector<Var> nodes = {Var(),
                                    Var(true),
                                    Var(1),
                                    Var(1.0f),
                                    Var("s"),
                                    Var(Bytes{}),
                                    Var(VarType::Int),
                                    Var::CreateList(),
                                    Var::CreateTree(),
                                    Var::CreateObject("T")};
    for (const Var& v : nodes) {
        const VarType t = v.Type();
        EXPECT_EQ(v.IsNull(), t == VarType::Null);
        EXPECT_EQ(v.IsBool(), t == VarType::Bool);
        EXPECT_EQ(v.IsInt(), t == VarType::Int);
        EXPECT_EQ(v.IsFloat(), t == VarType::Float);
        EXPECT_EQ(v.IsString(), t == VarType::String);
        EXPECT_EQ(v.IsByteArray(), t == VarType::ByteArray);
        EXPECT_EQ(v.IsType(), t == VarType::Type);
        EXPECT_EQ(v.IsList(), t == VarType::List);
        EXPECT_EQ(v.IsTree(), t == VarType::Tree);
        EXPECT_EQ(v.IsObject(), t == VarType::Object);
        EXPECT_EQ(v.IsNumeric(), t == VarType::Int || t == VarType::Float);
        EXPECT_EQ(v.IsComplex(), t == VarType::List || t == VarType::Tree || t == VarType::Object);
        EXPECT_EQ(v.CanAssignTo(VarValueKind::Bool), t == VarType::Bool);
        EXPECT_EQ(v.CanAssignTo(VarValueKind::Int), t == VarType::Int);
        EXPECT_EQ(v.CanAssignTo(VarValueKind::Float), t == VarType::Float);
        EXPECT_EQ(v.CanAssignTo(VarValueKind::String), t == VarType::String);
        EXPECT_EQ(v.CanAssignTo(VarValueKind::ByteArray), t == VarType::ByteArray);
        EXPECT_EQ(v.CanAssignTo(VarValueKind::VarType), t == VarType::Type);
        // False for Float and Null nodes too, even though ToNullableFloat can read both.
        EXPECT_FALSE(v.CanAssignTo(VarValueKind::NullableFloat));
    }
}

TEST(VarReads, TypedReadsDecodeTheBytes) {
    // Only the lowest bit decides a Bool: 3 is binary 11 and reads as true, while 2 is binary 10
    // and reads as false although it is not zero.
    EXPECT_TRUE(Var(VarType::Bool, {3}).ToBool());
    EXPECT_FALSE(Var(VarType::Bool, {2}).ToBool());
    EXPECT_FALSE(Var(false).ToBool());
    // Low byte first these bytes form 0x80000000, the smallest 32-bit integer; a decoder that
    // mishandles the sign bit fails here.
    EXPECT_EQ(Var(VarType::Int, {0x00, 0x00, 0x00, 0x80}).ToInt(), std::numeric_limits<std::int32_t>::min());
    EXPECT_TRUE(std::isnan(Var(VarType::Float, {0x00, 0x00, 0xc0, 0x7f}).ToFloat()));
    EXPECT_EQ(Var(0.25f).ToFloat(), 0.25f);
    EXPECT_EQ(Var(0.25f).ToNullableFloat(), 0.25f);
    // A Null node reads as an empty optional, the reverse of building a Var from an empty optional
    // float.
    EXPECT_EQ(Var().ToNullableFloat(), std::nullopt);
    EXPECT_EQ(Var(VarType::Object).ToVarType(), VarType::Object);
    EXPECT_EQ(Var(u"x\U0001F600").ToU16String(), u"x\U0001F600");
}

TEST(VarReads, ReadsOfTooFewBytesFailInsteadOfReadingPastThem) {
    // Each node has fewer bytes than its type needs, for example three of the four for Type.
    // Building such a node succeeds; the failure comes only when the value is decoded.
    const std::vector<Var> nodes = {Var(VarType::Bool, {}), Var(VarType::Int, {1, 2}),
                                    Var(VarType::Float, {1}), Var(VarType::Type, {9, 0, 0})};
    for (const Var& v : nodes) {
        EXPECT_TRUE(FailureOf([&] { (void)v.ToString(); }).Is<Nodus::ArgumentOutOfRangeException>())
            << Describe(v);
    }
}

TEST(VarReads, TextForms) {
    Var list = Var::CreateList({Var(1), Var(2), Var(3)});
    struct Case {
        Var node;
        std::string text;
    };
    // Containers give their kind and child count, byte arrays give lowercase hex with two digits
    // per byte, and a type value without a name gives its number. The object row shows that the
    // type name "T" is not part of the text.
    const std::vector<Case> cases = {
        {Var(), ""},
        {Var(true), "True"},
        {Var(VarType::Bool, {3}), "True"},
        {Var(false), "False"},
        {Var(-17), "-17"},
        {Var(0.1f), "0.1"},
        {Var(1.0f / 3.0f), "0.3333333"},
        {Var("text"), "text"},
        {Var(Bytes{0x0a, 0xff}), "0aff"},
        {Var(VarType::Tree), "Tree"},
        {Var(static_cast<VarType>(2)), "2"},
        {list, "List: 3"},
        {Var::CreateTree("a", Var()), "Tree: 1"},
        {Var::CreateObject("T"), "Object: 0"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.node.ToString(), c.text) << Describe(c.node);
}

TEST(VarKeys, OrderIgnoresCaseFirstThenPutsLowercaseFirst) {
    // Underscore sorts before digits and digits before letters. Case matters only when the keys
    // are otherwise equal, and then the first differing letter decides: "aB" comes before "Ab"
    // because of its lowercase a. Digits compare one by one, not as numbers, so "Layer10" comes
    // before "Layer2".
    const std::vector<std::string> ascending = {"",       "_",       "_x",     "0",  "9",   "a", "A",
                                                "ab",     "aB",      "Ab",     "AB", "abc", "b", "B",
                                                "Layer1", "Layer10", "Layer2", "z",  "Z"};
    for (std::size_t i = 0; i < ascending.size(); ++i) {
        EXPECT_EQ(Var::CompareKeys(ascending[i], ascending[i]), 0) << ascending[i];
        // Checks every pair in both directions, not just neighbours, so a comparison that is not
        // transitive or not antisymmetric would show up.
        for (std::size_t j = i + 1; j < ascending.size(); ++j) {
            EXPECT_LT(Var::CompareKeys(ascending[i], ascending[j]), 0)
                << ascending[i] << " < " << ascending[j];
            EXPECT_GT(Var::CompareKeys(ascending[j], ascending[i]), 0)
                << ascending[j] << " > " << ascending[i];
        }
    }
}

TEST(VarKeys, TreeKeepsKeysInOrderWhateverTheInsertionOrder) {
    const std::vector<std::vector<std::string>> orders = {
        {"b", "B", "a", "_c", "1"}, {"1", "_c", "a", "B", "b"}, {"B", "1", "b", "_c", "a"}};
    for (const auto& order : orders) {
        Var tree = Var::CreateTree();
        for (const std::string& key : order) tree.Add(key, Var(key));
        // Three insertion orders must give this one sequence. GetKey and GetValue use the sorted
        // position, so adding a key can shift the index of later entries.
        EXPECT_EQ(KeysOf(tree), (std::vector<std::string>{"_c", "1", "a", "b", "B"}));
        EXPECT_EQ(tree.GetKey(0), "_c");
        EXPECT_EQ(tree.GetValue(4).ToString(), "B");
    }
}

TEST(VarKeys, DuplicateKeyLeavesTheTreeUnchanged) {
    Var first(1);
    Var tree = TreeOf({{"a", first}, {"b", Var(2)}});
    Var second(3);
    EXPECT_TRUE(FailureOf([&] { tree.Add("a", second); }).Is<Nodus::DuplicateKeyException>());
    EXPECT_EQ(tree.Count(), 2);
    EXPECT_EQ(tree["a"], first);
    // The refused node must stay unlinked; a parent set before the duplicate check would leave it
    // pointing at a tree that does not hold it.
    EXPECT_FALSE(second.Parent());
}

TEST(VarPaths, InsertAppendsToAListUnderAPresentKey) {
    Var tree = TreeOf({{"a", Var::CreateList()}, {"n", Var(1)}});
    Var x("x");
    // Insert treats an existing list as a target to append to, so x lands at "a.0" and its parent
    // is the list, not the tree. An existing node that is no container, like the Int at "n", makes
    // the path invalid instead of being overwritten.
    EXPECT_EQ(tree.Insert("a", x), x);
    EXPECT_EQ(tree["a"].Count(), 1);
    EXPECT_EQ(x.Parent(), tree["a"]);
    EXPECT_EQ(FailureOf([&] { tree.Insert("n", Var()); }).mMessage, "invalid path: n");
    EXPECT_EQ(tree["n"].ToInt(), 1);

    // Without a value Insert makes a null node itself, and the returned handle is the very node
    // stored under the key.
    Var created = tree.Insert("fresh");
    EXPECT_TRUE(created.IsNull());
    EXPECT_EQ(tree["fresh"], created);
}

TEST(VarPaths, InsertByPositionIntoAList) {
    Var list = Var::CreateList({Var(0), Var(1)});
    // A position equal to the count is allowed and appends: 2 on a list of two. Inserting at 0
    // then shifts the rest up by one.
    list.Insert(2, Var(2));
    list.Insert(0, Var(-1));
    std::vector<std::int32_t> values;
    for (std::int32_t i = 0; i < list.Count(); ++i) values.push_back(list[i].ToInt());
    EXPECT_EQ(values, (std::vector<std::int32_t>{-1, 0, 1, 2}));
    // The list has four elements by now, so 4 would still append and 5 is the first position
    // refused at the upper end.
    EXPECT_EQ(FailureOf([&] { list.Insert(5, Var()); }).mMessage, "invalid path: 5");
    EXPECT_EQ(FailureOf([&] { list.Insert(-1, Var()); }).mMessage, "invalid path: -1");
    Var tree = Var::CreateTree();
    // A tree places nodes by key order, so a position is no valid place to insert, not even 0 in
    // an empty tree.
    EXPECT_EQ(FailureOf([&] { tree.Insert(0, Var()); }).mMessage, "invalid path: 0");
    EXPECT_EQ(list.Count(), 4);
}

TEST(VarPaths, LookupsFollowNamesAndPositions) {
    Var inner = TreeOf({{"k", Var(7)}});
    Var tree =
        TreeOf({{"l", Var::CreateList({Var::CreateTree(), inner})}, {"a", Var(1)}, {"t", Var::CreateTree()}});
    // A step names a key in a tree and a position in a list: "l" is the list, "1" its second
    // element, "k" a key in that tree.
    EXPECT_EQ(tree.GetValue("l.1.k").ToInt(), 7);
    EXPECT_EQ(tree["l.1"], inner);
    // Find answers a miss with an empty handle, not an exception: a missing key, a step below an
    // Int, a position past the end, or a name where a list needs a position.
    EXPECT_FALSE(tree.Find("l.0.k"));
    EXPECT_FALSE(tree.Find("a.b"));
    EXPECT_FALSE(tree.Find("l.2"));
    EXPECT_FALSE(tree.Find("l.x"));
    Var found;
    EXPECT_TRUE(tree.TryGetValue("l.1.k", found));
    EXPECT_EQ(found.ToInt(), 7);
    EXPECT_FALSE(tree.TryGetValue("t.k", found));
    // A failed lookup clears the out handle; found still held the 7 from the lookup before.
    EXPECT_FALSE(found);
    EXPECT_TRUE(tree.ContainsKey("t"));
    // Lookup is case-sensitive, although the ordering puts "t" and "T" side by side.
    EXPECT_FALSE(tree.ContainsKey("T"));
    EXPECT_EQ(tree.GetValue(*Nodus::Conversion::ToRoute("l.1.k").Path()).ToInt(), 7);
}

TEST(VarPaths, ReplaceReturnsTheDisplacedNodeOnlyForOneStep) {
    Var old(1);
    Var tree = TreeOf({{"a", old}, {"t", TreeOf({{"a", Var(2)}})}});
    Var x(10);
    // For a path of one step the displaced node comes back and loses its parent link. A longer
    // path such as "t.a" still swaps and unlinks, but returns an empty handle, so a caller who
    // needs the old node must fetch it first, as deeper does.
    EXPECT_EQ(tree.Replace("a", x), old);
    EXPECT_FALSE(old.Parent());
    EXPECT_EQ(x.Parent(), tree);
    EXPECT_EQ(tree["a"], x);

    Var deeper = tree["t.a"];
    Var y(20);
    EXPECT_FALSE(tree.Replace("t.a", y));
    EXPECT_EQ(tree["t.a"], y);
    EXPECT_FALSE(deeper.Parent());

    // A missing key in a tree is added, and as nothing was displaced the result is empty. In a
    // list the position must exist: "1" on a list of one fails, where Insert would append.
    EXPECT_FALSE(tree.Replace("added", Var(3)));
    EXPECT_EQ(tree["added"].ToInt(), 3);

    Var list = Var::CreateList({Var(0)});
    Var z(5);
    EXPECT_EQ(list.Replace("0", z).ToInt(), 0);
    EXPECT_EQ(list[0], z);
    EXPECT_EQ(FailureOf([&] { list.Replace("1", Var()); }).mMessage, "invalid path: 1");
}

TEST(VarPaths, RemoveTakesTheNodeOutAndUnlinksIt) {
    Var child(5);
    Var tree = TreeOf({{"l", Var::CreateList({Var(0), child})}});
    EXPECT_EQ(tree.Remove("l.1"), child);
    EXPECT_FALSE(child.Parent());
    EXPECT_EQ(tree["l"].Count(), 1);
    // After the removal the list has only position 0, so the same path no longer leads anywhere.
    EXPECT_EQ(FailureOf([&] { tree.Remove("l.1"); }).mMessage, "invalid path: l.1");

    // Keeps the list alive and comparable after it leaves the tree.
    Var list = tree["l"];
    EXPECT_EQ(list.Remove(0).ToInt(), 0);
    EXPECT_EQ(tree.Remove("l"), list);
    EXPECT_EQ(tree.Count(), 0);
}

TEST(VarPaths, FailingPathOperationsChangeNothing) {
    Var tree = TreeOf({{"a", TreeOf({{"b", Var(1)}})}});
    Var v(9);
    // The cases stop at different points: a missing first step, a step below an Int, a missing
    // last key, a place already taken by an Int, and a position used on a tree. None may create a
    // container on the way or link v before failing.
    const std::vector<std::function<void()>> failing = {
        [&] { tree.Insert("x.y", v); }, [&] { tree.Replace("a.b.c", v); }, [&] { tree.Remove("a.c"); },
        [&] { tree.Insert("a.b", v); }, [&] { tree.Replace("a.0", v); }};
    for (const auto& action : failing) EXPECT_TRUE(FailureOf(action).Is<Nodus::Exception>());
    EXPECT_EQ(tree.Count(), 1);
    EXPECT_EQ(tree["a"].Count(), 1);
    EXPECT_EQ(tree["a.b"].ToInt(), 1);
    EXPECT_FALSE(v.Parent());
}

TEST(VarLinks, PositionInTheParent) {
    Var element(3);
    Var list = Var::CreateList({Var(0), element});
    Var b = TreeOf({{"l", list}});
    Var root = TreeOf({{"a", TreeOf({{"b", b}})}});
    // A list element has no key, so its name is its position as text, and that text also becomes
    // its last path step.
    EXPECT_EQ(element.GetMyName(), "1");
    EXPECT_EQ(element.GetMyIndex(), 1);
    EXPECT_EQ(list.GetMyName(), "l");
    EXPECT_EQ(element.GetMyPath(), "a|b|l|1");
    EXPECT_EQ(element.GetMyPath('.'), "a.b.l.1");
    // A node without a parent has no path or name at all, and its index is -1 rather than 0, which
    // would be a real position.
    EXPECT_EQ(root.GetMyPath(), std::nullopt);
    EXPECT_EQ(root.GetMyName(), std::nullopt);
    EXPECT_EQ(root.GetMyIndex(), -1);
}

TEST(VarLinks, ClearKeepsLinksAndRemoveOfAFormerChildChangesNothing) {
    Var child(1);
    Var tree = TreeOf({{"a", child}});
    tree.Clear();
    EXPECT_EQ(tree.Count(), 0);
    // Clear empties the container but does not visit the children's links, so a parent link alone
    // does not prove membership. Name and index search the parent's children and therefore find
    // nothing.
    EXPECT_EQ(child.Parent(), tree);
    EXPECT_EQ(child.GetMyName(), std::nullopt);
    EXPECT_EQ(child.GetMyIndex(), -1);
    // The child is no longer in the tree, so Remove returns the node and leaves the old link in
    // place. For a node still held, as kept is below, Remove takes it out and drops the link.
    EXPECT_EQ(child.Remove(), child);
    EXPECT_EQ(child.Parent(), tree);

    Var kept(2);
    Var list = Var::CreateList({kept});
    EXPECT_EQ(kept.Remove(), kept);
    EXPECT_FALSE(kept.Parent());
    EXPECT_EQ(list.Count(), 0);
}

TEST(VarLinks, SharedNodesAndTheSharedNull) {
    Var first = Var::CreateTree();
    Var second = Var::CreateTree();
    first.Add("n", Var::Null());
    second.Add("n", Var::Null());
    // Null() hands out one shared node with room for one parent link, so the latest Add wins
    // although both trees hold the node.
    EXPECT_EQ(Var::Null().Parent(), second);
    EXPECT_EQ(first["n"], second["n"]);

    Var shared(5);
    Var list = Var::CreateList({shared, shared});
    first.Add("s", shared);
    EXPECT_EQ(shared.Parent(), first);
    EXPECT_EQ(list[1], shared);
    // Dropping the only handle to the tree destroys it. The link is not handed back to the first
    // tree, even though that one still holds the null node.
    second = nullptr;
    EXPECT_FALSE(Var::Null().Parent());
    first = nullptr;
    // The list still holds shared twice, but the link named the destroyed tree; being held by a
    // container does not imply having a parent.
    EXPECT_FALSE(shared.Parent());
    EXPECT_EQ(list.Count(), 2);
}

TEST(VarLinks, ALinkToAGoneContainerReadsAsNone) {
    // Each of these leaves a link its container no longer backs by holding the node.
    Var cleared(1);
    // The temporary tree given as parent is gone when this statement ends, so adopted starts out
    // with a link to a destroyed container.
    Var adopted = Var::Clone(Var(2), Var::CreateTree());
    Var byHand(3);
    {
        // This tree lives only to the end of the block, and the checks after the block read the
        // links it leaves behind.
        Var tree = TreeOf({{"a", cleared}});
        tree.Clear();
        byHand.SetParent(tree);
        EXPECT_EQ(byHand.Parent(), tree);
    }
    EXPECT_FALSE(cleared.Parent());
    EXPECT_FALSE(adopted.Parent());
    EXPECT_FALSE(byHand.Parent());
    EXPECT_EQ(byHand.Remove(), byHand);
    EXPECT_EQ(byHand.GetMyPath(), std::nullopt);
}

TEST(VarLinks, ChildrenOutliveTheirTree) {
    Var child;
    {
        Var tree = TreeOf({{"l", Var::CreateList({Var("deep")})}});
        // The handle keeps the text node alive but not the list around it, because the link to the
        // parent owns nothing.
        child = tree["l.0"];
    }
    EXPECT_EQ(child.ToString(), "deep");
    EXPECT_FALSE(child.Parent());
}

TEST(VarLinks, DroppingAVeryDeepChainDoesNotExhaustTheStack) {
    Var innermost = Var::CreateList({Var("kept")});
    Var chain = innermost;
    // Each outer list is held only by chain, so releasing the last one releases 200000 nested
    // lists. Freeing them by recursion would need a stack frame per level, so the release has to
    // work without nesting calls.
    for (int i = 0; i < 200000; ++i) {
        Var outer = Var::CreateList();
        outer.Add(chain);
        chain = outer;
    }
    EXPECT_TRUE(innermost.Parent());
    chain = nullptr;
    // The extra handle stops the release at innermost: it loses its parent but keeps its own child
    // and that child's link.
    EXPECT_FALSE(innermost.Parent());
    EXPECT_EQ(innermost[0].ToString(), "kept");
    EXPECT_EQ(innermost[0].Parent(), innermost);
}

TEST(VarLinks, ANodeCannotBePutInsideItself) {
    Var list = Var::CreateList();
    Var tree = TreeOf({{"l", list}});
    // Containers own their children, so a cycle would never be freed and walks down it would not
    // end. The check must cover ancestors as well as the node itself: tree already holds list, so
    // adding tree to list closes a ring. Insert at "l" would append tree to the list and is
    // refused for the same reason.
    EXPECT_TRUE(FailureOf([&] { list.Add(list); }).Is<Nodus::ArgumentException>());
    EXPECT_TRUE(FailureOf([&] { list.Add(tree); }).Is<Nodus::ArgumentException>());
    EXPECT_TRUE(FailureOf([&] { tree.Replace("l", tree); }).Is<Nodus::ArgumentException>());
    EXPECT_TRUE(FailureOf([&] { tree.Insert("l", tree); }).Is<Nodus::ArgumentException>());
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(tree["l"], list);

    // Links set by hand may form a ring; walking them up must still end.
    Var a = Var::CreateTree();
    Var b = Var::CreateTree();
    // SetParent changes only the link, so neither tree holds the other as a child.
    a.SetParent(b);
    b.SetParent(a);
    EXPECT_TRUE(FailureOf([&] { (void)a.GetMyPath(); }).Is<Nodus::IndexOutOfRangeException>());
    EXPECT_TRUE(FailureOf([&] { a.Add("b", b); }).Is<Nodus::ArgumentException>());
}

TEST(VarClone, CopiesEveryKeyAndNewDataArrays) {
    // Keys that no path can name, as the readers accept them.
    Var source = TreeOf({{"a", Var(Bytes{1, 2})},
                         {"o", Var::CreateObject("Door")},
                         {"l", Var::CreateList({Var(1.5f), Var(), Var(VarType::List)})}});
    source.Add("Layer1", Var(1));
    source.Add("with blank", Var("s"));
    source["o"].Add("7", Var(true));
    Var copy = Var::Clone(source);
    EXPECT_TRUE(SameTree(source, copy));
    EXPECT_FALSE(copy.Parent());
    // Same content but different nodes, and the next check extends this to the byte buffers:
    // changing one array must not show in the other.
    EXPECT_NE(copy["a"], source["a"]);
    EXPECT_NE(copy["a"].Data().data(), source["a"].Data().data());
    // Ignoring case, "l" is a prefix of "layer1", so the order starts a, l, Layer1 and index 2 is
    // fixed. Access by position is needed because a path lookup refuses this key.
    EXPECT_EQ(copy.GetKey(2), "Layer1");
    EXPECT_EQ(copy.GetValue(2).ToInt(), 1);
    EXPECT_FALSE(Var::Clone(nullptr));

    Var parent = Var::CreateList();
    Var adopted = Var::Clone(Var(4), parent);
    EXPECT_EQ(adopted.Parent(), parent);
    // Passing a parent to Clone sets only the link of the copy; the caller still has to add it to
    // the container.
    EXPECT_EQ(parent.Count(), 0);
}

TEST(VarData, SetDataTakesTheDataOfTheSameType) {
    Var target(1);
    // Returns the target itself, so calls can be chained; the argument gives only its data and
    // must have the same type.
    EXPECT_EQ(&target.SetData(Var(7)), &target);
    EXPECT_EQ(target.ToInt(), 7);
    EXPECT_EQ(FailureOf([&] { target.SetData(Var(1.0f)); }).mMessage, "different types");
    EXPECT_EQ(target.ToInt(), 7);
    Var shared = Var::Null();
    // The null node is shared by all its users, so changing its type through one handle would
    // change it for all of them.
    EXPECT_TRUE(FailureOf([&] { shared.SetType(VarType::List); }).Is<Nodus::InvalidOperationException>());
    EXPECT_TRUE(Var::Null().IsNull());
}

TEST(VarFailures, EveryMessage) {
    using Action = std::function<void()>;
    Var integer(1);
    Var boolean(true);
    Var list = Var::CreateList({Var(0), Var(1)});
    Var tree = TreeOf({{"a", Var(1)}, {"t", Var::CreateTree()}});
    // A single byte is half a UTF-16 unit, so the node can be built but fails when its text is
    // read.
    Var odd(VarType::String, {0x41});
    Var unnamed(static_cast<VarType>(11), Bytes{});
    struct Case {
        Action action;
        std::string message;
        std::function<bool(const Failure&)> kind;
    };
    auto convert = [](const Failure& f) { return f.Is<VariantConvertException>(); };
    auto unsupported = [](const Failure& f) { return f.Is<VariantUnsupportedFunctionalityException>(); };
    auto path = [](const Failure& f) { return f.Is<VariantPathException>(); };
    auto general = [](const Failure& f) { return f.Is<Nodus::Exception>(); };
    auto nullArgument = [](const Failure& f) { return f.Is<Nodus::ArgumentNullException>(); };
    auto outOfRange = [](const Failure& f) { return f.Is<Nodus::ArgumentOutOfRangeException>(); };
    // Left empty to mark rows where only the exception type is checked, not the text.
    const std::string anyText;
    // Texts are compared character for character, so rewording a message breaks its row. For paths
    // they show where the walk stopped: "t.c" is reported whole because only its last step is
    // missing, while "c.d" is reported as "c". With "a.b" the type named is Int, that of the node
    // at "a", not that of the tree the call was made on.
    const std::vector<Case> cases = {
        {[&] { (void)Var(1.0f).ToInt(); }, "cannot convert type: Float to type: int", convert},
        {[&] { (void)integer.ToBool(); }, "cannot convert type: Int to type: bool", convert},
        {[&] { (void)integer.ToFloat(); }, "cannot convert type: Int to type: float", convert},
        {[&] { (void)integer.ToNullableFloat(); }, "cannot convert type: Int to type: float?", convert},
        {[&] { (void)integer.ToByteArray(); }, "cannot convert type: Int to type: byte[]", convert},
        {[&] { (void)integer.ToVarType(); }, "cannot convert type: Int to type: VarType", convert},
        {[&] { (void)integer.ToU16String(); }, "cannot convert type: Int to type: string", convert},
        {[&] { (void)unnamed.ToString(); }, "cannot convert type: 11 to type: string", convert},
        {[&] { (void)odd.ToString(); }, "cannot convert type: String to type: string", convert},
        {[&] { Nodus::Conversion::ToVar(VarType::List, "x"); }, "cannot convert type: string to type: List",
         convert},
        {[&] { Nodus::Conversion::ToVar(VarType::ByteArray, "0g"); },
         "cannot convert type: string to type: ByteArray", convert},
        {[&] { (void)integer.Count(); }, "unsupported functionality: Count for type: Int", unsupported},
        {[&] { (void)boolean.GetValue(0); }, "unsupported functionality:  GetValue(int) for type: Bool",
         unsupported},
        {[&] { (void)integer.GetKey(0); }, "unsupported functionality: GetKey(int) for type: Int",
         unsupported},
        {[&] { tree.Add(Var(1)); }, "unsupported functionality: Add(Var) for type: Tree", unsupported},
        {[&] { list.Add("k", Var(1)); }, "unsupported functionality: Add(string, Var) for type: List",
         unsupported},
        {[&] { integer.AddIfNotNull("k", Var(1)); },
         "unsupported functionality: Add(string, Var) for type: Int", unsupported},
        {[&] { tree.Insert("a.b", Var()); }, "unsupported functionality: Insert(NodePath, Var) for type: Int",
         unsupported},
        {[&] { tree.Replace("a.b", Var()); },
         "unsupported functionality: Replace(NodePath, Var) for type: Int", unsupported},
        {[&] { tree.Remove("a.b"); }, "unsupported functionality: Remove(NodePath) for type: Int",
         unsupported},
        {[&] { integer.Remove(0); }, "unsupported functionality: Remove(int) for type: Int", unsupported},
        {[&] { (void)tree.GetValue("a.b"); }, "unsupported functionality: Get(NodePath) for type: Int",
         unsupported},
        {[&] { integer.Clear(); }, "unsupported functionality: Clear() for type: Int", unsupported},
        {[&] { (void)tree.GetObjectType(); }, "unsupported functionality: GetObjectType() for type: Tree",
         unsupported},
        {[&] { integer.SetData(list); }, "unsupported functionality: SetData(Var v) for type: Int",
         unsupported},
        {[&] { Var::CreateDefault(VarType::Type); },
         "unsupported functionality: CreateDefault(VarType) for type: Type", unsupported},
        {[&] { Var::CreateDefault(VarType::Object); },
         "unsupported functionality: CreateDefault(VarType) for type: Object", unsupported},
        {[&] { Var::CreateDefault(static_cast<VarType>(2)); },
         "unsupported functionality: CreateDefault(VarType) for type: 2", unsupported},
        {[&] { Var::SaveToStringJson(Var::CreateTree("b", Var(Bytes{1}))); },
         "unsupported functionality: conversion to json node for type: ByteArray", unsupported},
        {[&] { (void)tree.GetValue("t.c"); }, "invalid path: t.c", path},
        {[&] { (void)tree.GetValue("c.d"); }, "invalid path: c", path},
        {[&] { (void)list.GetValue("2"); }, "invalid path: 2", path},
        {[&] { (void)list.GetValue("a"); }, "invalid path: a", path},
        {[&] { (void)tree.GetValue("a..b"); }, "invalid path: a..b", general},
        {[&] { (void)tree.Find("Layer1"); }, "invalid path: Layer1", general},
        {[&] { (void)integer.SetData(Var(1.0f)); }, "different types", general},
        {[&] { Nodus::Conversion::ToVarType("bool"); }, "cannot convert: boolto type: VarType", general},
        {[&] { Var::CreateObject(" \t"); }, anyText, nullArgument},
        {[&] { list.Add(nullptr); }, anyText, nullArgument},
        {[&] { tree.Add("k", nullptr); }, anyText, nullArgument},
        {[&] { Var(static_cast<const char*>(nullptr)); }, anyText, nullArgument},
        {[&] { (void)list.GetValue(2); }, anyText, outOfRange},
        {[&] { (void)tree.GetKey(-1); }, anyText, outOfRange},
        {[&] { list.Remove(2); }, anyText, outOfRange},
        {[&] { (void)Var(nullptr).Type(); }, anyText,
         [](const Failure& f) { return f.Is<Nodus::NullReferenceException>(); }},
    };
    // The actions capture the shared nodes by reference and run only here, one after another on
    // the same tree and list, so a row that changed them would disturb the rows after it.
    for (const auto& c : cases) {
        const Failure failure = FailureOf(c.action);
        if (!c.message.empty()) {
            EXPECT_EQ(failure.mMessage, c.message);
        }
        EXPECT_TRUE(c.kind(failure)) << failure.mMessage;
    }
    // The null check comes before the type check: a null value is skipped even on an Int, where a
    // real node fails as in the table.
    EXPECT_EQ(integer.AddIfNotNull("k", nullptr), nullptr);
    // The counts from before the table must still hold after all the refused calls.
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(tree.Count(), 2);
}

} // namespace
