#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace Nodus::Variant {

// The data bytes of a variant node, read like a byte vector. Up to
// InlineCapacity bytes (every Bool, Int, Float and Type, and short texts) are
// held in place, so most scalars need no buffer of their own. Longer data has
// a heap buffer, or lives in the block of a tree read from bytes, which this
// object does not free. A byte vector handed over is kept as it is, so its
// owner's buffer becomes the node's.
class VarBytes {
public:
    using value_type = std::uint8_t;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using pointer = const std::uint8_t*;
    using const_pointer = const std::uint8_t*;
    using reference = const std::uint8_t&;
    using const_reference = const std::uint8_t&;
    using iterator = const std::uint8_t*;
    using const_iterator = const std::uint8_t*;

    static constexpr std::size_t InlineCapacity = 24;

    VarBytes() noexcept : mInline{} {}
    explicit VarBytes(std::span<const std::uint8_t> bytes) : VarBytes() { Assign(bytes); }
    // A copy always has bytes of its own, wherever the source keeps them.
    VarBytes(const VarBytes& other) : VarBytes() { Assign(other.View()); }
    VarBytes& operator=(const VarBytes& other) {
        if (this != &other) Assign(other.View());
        return *this;
    }
    ~VarBytes() { Clear(); }

    const std::uint8_t* data() const noexcept {
        switch (mMode) {
        case Mode::Inline:
            return mInline;
        case Mode::Vector:
            return mVector.data();
        default:
            return mExternal;
        }
    }
    std::size_t size() const noexcept { return mSize; }
    bool empty() const noexcept { return mSize == 0; }
    const_iterator begin() const noexcept { return data(); }
    const_iterator end() const noexcept { return data() + mSize; }
    const std::uint8_t& operator[](std::size_t index) const noexcept { return data()[index]; }

    std::span<const std::uint8_t> View() const noexcept { return {data(), mSize}; }
    operator std::vector<std::uint8_t>() const { return std::vector<std::uint8_t>(begin(), end()); }

    friend bool operator==(const VarBytes& l, const VarBytes& r) noexcept {
        return l.Equals(r.data(), r.size());
    }
    friend bool operator==(const VarBytes& l, const std::vector<std::uint8_t>& r) noexcept {
        return l.Equals(r.data(), r.size());
    }

    // Copies the bytes in; they may be this object's own.
    void Assign(std::span<const std::uint8_t> bytes) {
        if (mMode == Mode::Inline && bytes.size() <= InlineCapacity) {
            // Four bytes is every Int, Float and Type.
            if (bytes.size() == 4)
                std::memmove(mInline, bytes.data(), 4);
            else if (!bytes.empty())
                std::memmove(mInline, bytes.data(), bytes.size());
            mSize = static_cast<std::uint32_t>(bytes.size());
            return;
        }
        AssignElsewhere(bytes);
    }
    // Keeps the vector itself, its buffer untouched.
    void Assign(std::vector<std::uint8_t>&& bytes);
    // Drops the old bytes and gives room for `size` new ones, which the caller
    // fills: in place, or in a new heap buffer beyond InlineCapacity.
    std::uint8_t* Prepare(std::size_t size);
    // Copies bytes longer than InlineCapacity into `storage`, which holds at
    // least as many and outlives this object; shorter bytes are held in place.
    void AssignIn(std::uint8_t* storage, std::span<const std::uint8_t> bytes);
    void Clear() noexcept {
        if (mMode != Mode::Inline) ClearElsewhere();
        mMode = Mode::Inline;
        mSize = 0;
    }

private:
    enum class Mode : std::uint8_t { Inline, Owned, Borrowed, Vector };

    void AssignElsewhere(std::span<const std::uint8_t> bytes);
    void ClearElsewhere() noexcept;

    bool Equals(const std::uint8_t* bytes, std::size_t size) const noexcept {
        return size == mSize && (size == 0 || std::memcmp(data(), bytes, size) == 0);
    }

    std::uint32_t mSize = 0;
    Mode mMode = Mode::Inline;
    union {
        std::uint8_t mInline[InlineCapacity];
        std::uint8_t* mExternal;
        std::vector<std::uint8_t> mVector;
    };
};

} // namespace Nodus::Variant
