#pragma once

#include "nodus/base/Exceptions.h"
#include "nodus/containers/Allocator.h"
#include "nodus/conversion/ConversionNumbers.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Nodus::Containers {

namespace detail {

template <typename V> std::string ValueText(const V& value) {
    if constexpr (std::is_same_v<V, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_convertible_v<const V&, std::string_view> && !std::is_pointer_v<V>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_pointer_v<V>) {
        if (value == nullptr) throw NullReferenceException();
        return ValueText(*value);
    } else if constexpr (requires {
                             { value.ToString() } -> std::convertible_to<std::string>;
                         }) {
        return value.ToString();
    } else if constexpr (requires { Conversion::ToString(value); }) {
        return Conversion::ToString(value);
    } else {
        static_assert(sizeof(V) == 0, "the value type has no text form");
    }
}

} // namespace detail

// Node of a LnkList. Its pool makes it without links or value and clears all
// three when it comes back, which the walking rules of LnkList rely on.
template <typename T> class LnkListNode {
public:
    // Yields values along Next, reading each Next only when stepping, so that
    // nodes appended during a walk are reached and removing the node just
    // yielded ends the walk.
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = T*;
        using reference = T&;

        Iterator() = default;
        explicit Iterator(LnkListNode* node) : mNode(node) {}

        T& operator*() const { return mNode->Value; }
        T* operator->() const { return &mNode->Value; }
        Iterator& operator++() {
            mNode = mNode->Next;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            mNode = mNode->Next;
            return before;
        }
        friend bool operator==(const Iterator&, const Iterator&) = default;

    private:
        LnkListNode* mNode = nullptr;
    };

    LnkListNode* Next = nullptr;
    LnkListNode* Prev = nullptr;
    T Value{};

    // An absent value (a null pointer) has no text.
    std::string ToString() const { return detail::ValueText(Value); }

    // The values from this node onward.
    Iterator begin() { return Iterator(this); }
    Iterator end() { return Iterator(); }
};

// Doubly linked list whose nodes come from a node pool shared with other lists.
// A holder keeps the node AddLast returned and removes exactly that node later
// in constant time. There is no change counter: a walker that must survive the
// removal of the current node reads its Next before the work.
template <typename T> class LnkList {
public:
    using Node = LnkListNode<T>;
    using NodeAllocator = Allocator<Node>;
    using Iterator = typename Node::Iterator;
    using DelegateFind = std::function<bool(Node*)>;

    // A null pool makes a list that can be read but not added to.
    explicit LnkList(NodeAllocator* allocator) : mAllocator(allocator) {}
    LnkList(const LnkList&) = delete;
    LnkList& operator=(const LnkList&) = delete;
    // The pool may already be gone when its owner tears down, so nodes still
    // linked are freed here instead of being given back.
    ~LnkList() {
        for (Node* node = mHead; node != nullptr;) {
            Node* next = node->Next;
            delete node;
            node = next;
        }
    }

    // A new empty list without a node pool on every call.
    static LnkList Empty() { return LnkList(nullptr); }

    // A node pool that keeps the contract lists rely on: nodes are made empty
    // and their links and value are cleared when they come back.
    static NodeAllocator CreateNodeAllocator() {
        return NodeAllocator([] { return std::make_unique<Node>(); },
                             [](Node& node) {
                                 node.Next = nullptr;
                                 node.Prev = nullptr;
                                 node.Value = T{};
                             });
    }

    Node* AddLast(T data) {
        Node* node = TakeNode(std::move(data));
        if (mTail != nullptr) {
            mTail->Next = node;
            node->Prev = mTail;
        } else {
            mHead = node;
        }
        mTail = node;
        ++mCount;
        return node;
    }

    // prev must be a node of this list.
    Node* Insert(Node* prev, T data) {
        if (prev == nullptr) throw ArgumentNullException("prev");
        Node* node = TakeNode(std::move(data));
        node->Next = prev->Next;
        if (node->Next != nullptr) node->Next->Prev = node;
        prev->Next = node;
        node->Prev = prev;
        if (prev == mTail) mTail = node;
        ++mCount;
        return node;
    }

    // node must be null or a node of this list; the caller's variable is
    // cleared, so removing through it twice is harmless.
    void Remove(Node*& node) {
        if (node == nullptr) return;
        // The node's own links are left for the pool to clear.
        if (node == mHead && node == mTail) {
            mHead = nullptr;
            mTail = nullptr;
        } else if (node == mHead) {
            mHead = node->Next;
            mHead->Prev = nullptr;
        } else if (node == mTail) {
            mTail = node->Prev;
            mTail->Next = nullptr;
        } else {
            node->Prev->Next = node->Next;
            node->Next->Prev = node->Prev;
        }
        mAllocator->Destroy(node);
        node = nullptr;
        --mCount;
    }

    // Removes the first node from the head whose value equals data.
    bool Remove(const T& data) {
        for (Node* node = mHead; node != nullptr; node = node->Next) {
            if (node->Value == data) {
                Node* found = node;
                Remove(found);
                return true;
            }
        }
        return false;
    }

    bool Contains(const T& data) const {
        for (Node* node = mHead; node != nullptr; node = node->Next)
            if (node->Value == data) return true;
        return false;
    }

    bool Find(const DelegateFind& find) const {
        for (Node* node = mHead; node != nullptr; node = node->Next)
            if (find(node)) return true;
        return false;
    }

    // Position from the head of that very node, or -1.
    std::int32_t GetNodeNumber(const Node* findNode) const {
        std::int32_t number = 0;
        for (Node* node = mHead; node != nullptr; node = node->Next, ++number)
            if (node == findNode) return number;
        return -1;
    }

    Node* GetHead() const { return mHead; }
    Node* GetTail() const { return mTail; }
    std::int32_t Count() const { return mCount; }
    bool IsEmpty() const { return mCount == 0; }

    void Clear() {
        for (Node* node = mHead; node != nullptr;) {
            Node* next = node->Next;
            mAllocator->Destroy(node);
            node = next;
        }
        mHead = nullptr;
        mTail = nullptr;
        mCount = 0;
    }

    // Empties the list and forgets the pool.
    void Dispose() {
        Clear();
        mAllocator = nullptr;
    }

    std::string ToString() const { return Conversion::ToString(mCount); }

    // Reads the head when the walk starts and each Next when stepping.
    Iterator begin() { return Iterator(mHead); }
    Iterator end() { return Iterator(); }

private:
    Node* TakeNode(T&& data) {
        if (mAllocator == nullptr) throw InvalidOperationException("the list has no node pool");
        Node* node = mAllocator->Create();
        node->Value = std::move(data);
        return node;
    }

    std::int32_t mCount = 0;
    Node* mHead = nullptr;
    Node* mTail = nullptr;
    NodeAllocator* mAllocator = nullptr;
};

} // namespace Nodus::Containers
