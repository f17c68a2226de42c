/*
 * Checks a doubly linked list that takes its nodes from a pool and gives them back on removal.
 * Several lists can share one pool, so a node freed by one may return at once in another with the
 * same address. The fixture's pool logs and clears what comes back, and its helper walks a list in
 * both directions to prove the links consistent. The walk tests combine two ways of iterating with
 * changes made during the walk, where this reuse of nodes decides which values are still reached.
 */
#include "nodus/containers/LnkList.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

using Nodus::Allocator;
using Nodus::Containers::LnkList;
using Nodus::Containers::LnkListNode;

namespace LnkListTests {
namespace {

using Node = LnkListNode<char>;

// The list points at the pool, so it is declared after it and destroyed before it.
class LnkListTest : public testing::Test {
protected:
    int made = 0;
    std::string returned;
    Allocator<Node> pool{[this] {
                             ++made;
                             return std::make_unique<Node>();
                         },
                         [this](Node& node) {
                             // The value must be logged before it is cleared below; the log then
                             // shows the order in which nodes came back.
                             returned += node.Value;
                             node.Next = nullptr;
                             node.Prev = nullptr;
                             node.Value = '\0';
                         }};
    LnkList<char> list{&pool};

    // The result holds the nodes in the order of the values, so nodes[i] stays usable to identify
    // the node of values[i] even after it has left the list.
    std::vector<Node*> Fill(LnkList<char>& target, const std::string& values) {
        std::vector<Node*> nodes;
        for (char v : values) nodes.push_back(target.AddLast(v));
        return nodes;
    }

    // The values from head to tail, after checking that both directions,
    // the ends and the count agree.
    static std::string Checked(const LnkList<char>& target) {
        std::string forward;
        const Node* prev = nullptr;
        for (const Node* node = target.GetHead(); node != nullptr; node = node->Next) {
            EXPECT_EQ(node->Prev, prev) << "at " << node->Value;
            forward += node->Value;
            prev = node;
        }
        // After the loop prev is the last node reached, or null for an empty list, so the same
        // check serves both.
        EXPECT_EQ(target.GetTail(), prev);
        std::string backward;
        for (const Node* node = target.GetTail(); node != nullptr; node = node->Prev)
            backward.insert(0, 1, node->Value);
        EXPECT_EQ(backward, forward);
        EXPECT_EQ(target.Count(), static_cast<int>(forward.size()));
        EXPECT_EQ(target.IsEmpty(), forward.empty());
        return forward;
    }

    // Reads a node that has already left its list. This works because the pool keeps returned
    // nodes alive.
    static void ExpectCleared(const Node* node) {
        EXPECT_EQ(node->Next, nullptr);
        EXPECT_EQ(node->Prev, nullptr);
        EXPECT_EQ(node->Value, '\0');
    }
};

TEST_F(LnkListTest, AddLastAndInsertKeepLinksInBothDirections) {
    Node* a = list.AddLast('A');
    EXPECT_EQ(list.GetHead(), a);
    EXPECT_EQ(list.GetTail(), a);
    EXPECT_EQ(Checked(list), "A");

    Node* c = list.AddLast('C');
    list.Insert(a, 'B');
    EXPECT_EQ(Checked(list), "ABC");
    list.Remove(c);
    EXPECT_EQ(Checked(list), "AB");
    // Inserting after the tail must move the tail to the new node.
    Node* d = list.Insert(list.GetTail(), 'D');
    EXPECT_EQ(list.GetTail(), d);
    EXPECT_EQ(Checked(list), "ABD");

    Node* none = nullptr;
    EXPECT_THROW(list.Insert(none, 'X'), Nodus::ArgumentNullException);
    EXPECT_EQ(Checked(list), "ABD");
}

TEST_F(LnkListTest, RemoveByNodeUnlinksAtEveryPlaceAndClearsTheVariable) {
    struct Case {
        const char* initial;
        int index;
        const char* expected;
    };
    const Case cases[] = {
        {"A", 0, ""}, {"AB", 0, "B"}, {"AB", 1, "A"}, {"ABC", 1, "AC"}, {"ABC", 2, "AB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.initial) + " without " + std::to_string(c.index));
        std::vector<Node*> nodes = Fill(list, c.initial);
        // Two copies of the pointer are needed: Remove sets the variable passed to it to null, and
        // the other one still finds the node.
        Node* removed = nodes[c.index];
        Node* variable = removed;
        list.Remove(variable);
        EXPECT_EQ(variable, nullptr);
        EXPECT_EQ(Checked(list), c.expected);
        ExpectCleared(removed);
        // Through the cleared variable a second removal does nothing.
        list.Remove(variable);
        EXPECT_EQ(Checked(list), c.expected);
        // Each case fills the shared list again and relies on it being empty.
        list.Clear();
    }
}

TEST_F(LnkListTest, SearchesWalkFromTheHead) {
    std::vector<Node*> nodes = Fill(list, "ABAC");
    LnkList<char> other(&pool);
    // Carries the same value as two nodes of the first list, so a search by value instead of by
    // node would find it there.
    Node* foreign = other.AddLast('A');

    EXPECT_TRUE(list.Contains('C'));
    EXPECT_FALSE(list.Contains('Z'));
    EXPECT_EQ(list.GetNodeNumber(nodes[3]), 3);
    EXPECT_EQ(list.GetNodeNumber(foreign), -1);
    EXPECT_EQ(list.GetNodeNumber(nullptr), -1);

    std::string seen;
    // The head is an A but is turned down, B does not match, and the third node ends the search,
    // so C is never seen.
    EXPECT_TRUE(list.Find([&](Node* node) {
        seen += node->Value;
        return node->Value == 'A' && node != list.GetHead();
    }));
    EXPECT_EQ(seen, "ABA");
    EXPECT_FALSE(list.Find([](Node* node) { return node->Value == 'Z'; }));

    EXPECT_TRUE(list.Remove('A'));
    EXPECT_EQ(Checked(list), "BAC");
    // Removing the first A moves the second one from position 2 to 1.
    EXPECT_EQ(list.GetNodeNumber(nodes[2]), 1);
    EXPECT_FALSE(list.Remove('Z'));
    EXPECT_EQ(Checked(other), "A");
}

TEST_F(LnkListTest, NodesAreReusedLastInFirstOutAcrossListsOfOnePool) {
    std::vector<Node*> nodes = Fill(list, "ABC");
    // Remove clears the loop variable, which is a copy, so the addresses in nodes remain.
    for (Node* node : nodes) list.Remove(node);
    EXPECT_EQ(returned, "ABC");

    LnkList<char> other(&pool);
    // A, B and C were returned in that order, so C's node is on top of the pool and B's comes
    // next, whichever list asks.
    EXPECT_EQ(other.AddLast('D'), nodes[2]);
    EXPECT_EQ(list.AddLast('E'), nodes[1]);
    EXPECT_EQ(made, 3);

    // F takes the last kept node and G needs a fourth one.
    Fill(list, "FG");
    EXPECT_EQ(list.ToString(), "3");
    returned.clear();
    list.Clear();
    EXPECT_EQ(returned, "EFG");
    EXPECT_EQ(Checked(list), "");
    EXPECT_EQ(list.ToString(), "0");
    // Three of the four nodes are back; the one with D is still in the other list.
    EXPECT_EQ(pool.Free(), 3);
}

TEST_F(LnkListTest, ListsWithoutAPoolCanBeReadButNotAddedTo) {
    LnkList<char> empty = LnkList<char>::Empty();
    EXPECT_EQ(Checked(empty), "");
    EXPECT_EQ(empty.begin(), empty.end());
    EXPECT_FALSE(empty.Contains('A'));
    empty.Clear();
    EXPECT_THROW(empty.AddLast('A'), Nodus::InvalidOperationException);

    Fill(list, "AB");
    // Dispose returns the nodes and also detaches the list from its pool, so it can still be read
    // but refuses new values.
    list.Dispose();
    EXPECT_EQ(returned, "AB");
    EXPECT_EQ(pool.Free(), 2);
    EXPECT_EQ(Checked(list), "");
    EXPECT_THROW(list.AddLast('C'), Nodus::InvalidOperationException);
}

struct Named {
    std::string name;
    std::string ToString() const { return name; }
};

TEST(LnkList, PointerValuesCompareByIdentityAndAbsentValuesMatchEachOther) {
    auto pool = LnkList<Named*>::CreateNodeAllocator();
    LnkList<Named*> list(&pool);
    Named first{"first"};
    Named twin{"first"};
    list.AddLast(&first);
    LnkListNode<Named*>* absent = list.AddLast(nullptr);
    list.AddLast(&twin);
    list.AddLast(nullptr);

    EXPECT_EQ(list.GetHead()->ToString(), "first");
    EXPECT_THROW(absent->ToString(), Nodus::NullReferenceException);
    EXPECT_TRUE(list.Contains(nullptr));
    // The list is first, null, twin, null. Only the first null goes, which leaves the tail at
    // position 2.
    EXPECT_TRUE(list.Remove(nullptr));
    EXPECT_EQ(list.GetNodeNumber(list.GetTail()), 2);
    EXPECT_EQ(list.GetHead()->Next->Value, &twin);
    // Both objects have the same name, so a comparison by text would have removed the first one.
    EXPECT_TRUE(list.Remove(&twin));
    EXPECT_EQ(list.GetHead()->Value, &first);
    // The ready-made node pool clears what comes back.
    LnkListNode<Named*>* head = list.GetHead();
    list.Clear();
    EXPECT_EQ(head->Value, nullptr);
    EXPECT_EQ(head->Next, nullptr);
    // Four nodes were made: two came back through Remove and two through Clear.
    EXPECT_EQ(pool.Free(), 4);

    LnkListNode<int> number;
    number.Value = -42;
    EXPECT_EQ(number.ToString(), "-42");
}

// SavesNext reads the next node before it works on the current one. Enumerates uses the list's
// iterator, which reads the link only after the loop body has run.
enum class Walker { SavesNext, Enumerates };
enum class Work { RemoveCurrent, AddD, RemoveThenAddD, RemoveThenAddDToOther };

// The work happens once, at the value in at. The last three texts are the values visited, the list
// afterwards, and the other list afterwards.
struct WalkCase {
    const char* name;
    Walker walker;
    char at;
    Work work;
    const char* visits;
    const char* after;
    const char* other;
};

// The test library finds this by argument lookup, so it must stay in the namespace of WalkCase.
void PrintTo(const WalkCase& c, std::ostream* os) {
    *os << c.name;
}

class LnkListWalkTest : public LnkListTest, public testing::WithParamInterface<WalkCase> {};

TEST_P(LnkListWalkTest, FollowsTheNextReadAtEachStep) {
    const WalkCase& c = GetParam();
    Fill(list, "ABC");
    LnkList<char> other(&pool);
    Node* removedNode = nullptr;
    Node* addedNode = nullptr;
    std::string visits;

    auto work = [&](char value, Node* node) {
        visits += value;
        if (value != c.at) return;
        // All kinds of work except AddD begin by removing the current node.
        if (c.work != Work::AddD) {
            removedNode = node;
            if (c.walker == Walker::SavesNext) {
                list.Remove(node);
            } else {
                // The iterator yields values, not nodes, so removal goes by value. The values in
                // the list are distinct, so this hits the current node.
                list.Remove(value);
            }
        }
        if (c.work != Work::RemoveCurrent)
            addedNode = (c.work == Work::RemoveThenAddDToOther ? other : list).AddLast('D');
    };
    if (c.walker == Walker::SavesNext) {
        for (Node* node = list.GetHead(); node != nullptr;) {
            // Must be read before the work, which may clear the node's links or put the node to
            // use elsewhere.
            Node* next = node->Next;
            work(node->Value, node);
            node = next;
        }
    } else {
        // Runs beside the iterator to supply the node. It too reads Next after the work, so both
        // stay on the same node.
        Node* current = list.GetHead();
        for (char value : list) {
            work(value, current);
            current = current->Next;
        }
    }

    EXPECT_EQ(visits, c.visits);
    EXPECT_EQ(Checked(list), c.after);
    EXPECT_EQ(Checked(other), c.other);
    if (c.work == Work::RemoveThenAddD || c.work == Work::RemoveThenAddDToOther) {
        // The cases with reuse depend on this: the pool hands out the node just returned, so D
        // sits in the memory of the removed value.
        EXPECT_EQ(addedNode, removedNode);
    }
}

// With the next node saved, A is removed and its node returns as D at the tail; the walk goes on
// to B, C and D. The iterator instead still stands on that node, now the tail with no next, and
// stops after A. The case names become test names, so they must be unique and hold only characters
// allowed there.
INSTANTIATE_TEST_SUITE_P(
    Cases, LnkListWalkTest,
    testing::Values(WalkCase{"SavedNextSurvivesRemovingTheHead", Walker::SavesNext, 'A', Work::RemoveCurrent,
                             "ABC", "BC", ""},
                    WalkCase{"SavedNextSurvivesRemovingTheMiddle", Walker::SavesNext, 'B',
                             Work::RemoveCurrent, "ABC", "AC", ""},
                    WalkCase{"SavedNextReachesANodeAddedBeforeTheTail", Walker::SavesNext, 'A', Work::AddD,
                             "ABCD", "ABCD", ""},
                    WalkCase{"SavedNextMissesANodeAddedAtTheTail", Walker::SavesNext, 'C', Work::AddD, "ABC",
                             "ABCD", ""},
                    WalkCase{"SavedNextReachesTheReusedNodeAtTheTail", Walker::SavesNext, 'A',
                             Work::RemoveThenAddD, "ABCD", "BCD", ""},
                    WalkCase{"SavedNextStaysOnItsListWhenTheNodeMoves", Walker::SavesNext, 'A',
                             Work::RemoveThenAddDToOther, "ABC", "BC", "D"},
                    WalkCase{"EnumerationEndsWhenItsNodeIsRemoved", Walker::Enumerates, 'A',
                             Work::RemoveCurrent, "A", "BC", ""},
                    WalkCase{"EnumerationReachesANodeAddedAtTheTail", Walker::Enumerates, 'C', Work::AddD,
                             "ABCD", "ABCD", ""},
                    WalkCase{"EnumerationStandsAtTheTailOfTheReusedNode", Walker::Enumerates, 'A',
                             Work::RemoveThenAddD, "A", "BCD", ""},
                    WalkCase{"EnumerationFollowsTheReusedNodeToTheOtherList", Walker::Enumerates, 'B',
                             Work::RemoveThenAddDToOther, "AB", "AC", "D"}),
    [](const testing::TestParamInfo<WalkCase>& info) { return std::string(info.param.name); });

// A node is itself a range that starts at its own value: from the third of four nodes, only C and
// D follow.
TEST_F(LnkListTest, ANodeEnumeratesFromItselfOnward) {
    std::vector<Node*> nodes = Fill(list, "ABCD");
    std::string values;
    for (char value : *nodes[2]) values += value;
    EXPECT_EQ(values, "CD");
}

} // namespace
} // namespace LnkListTests
