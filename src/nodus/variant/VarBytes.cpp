/*
 * Changes the storage of a VarBytes when the short in-place path doesn't apply: to a heap buffer
 * it owns, to storage it borrows, or to a vector it takes over. New storage is obtained before
 * Clear lets go of the old, so an allocation that throws leaves the old content as it was. After
 * Clear, mMode and the union member it selects are set together, since data() picks the member by
 * mMode.
 */
#include "nodus/variant/VarBytes.h"

#include <limits>
#include <memory>
#include <new>
#include <utility>

namespace Nodus::Variant {

namespace {

// mSize has 32 bits, so a longer size is refused instead of being cut.
std::uint32_t CheckedSize(std::size_t size) {
    if (size > std::numeric_limits<std::uint32_t>::max()) throw std::bad_array_new_length();
    return static_cast<std::uint32_t>(size);
}

} // namespace

void VarBytes::AssignElsewhere(std::span<const std::uint8_t> bytes) {
    const std::uint32_t size = CheckedSize(bytes.size());
    if (size <= InlineCapacity) {
        // The source may lie in the heap buffer that Clear frees, so short data waits in a local
        // copy until the union is inline again.
        std::uint8_t copy[InlineCapacity];
        if (size != 0) std::memcpy(copy, bytes.data(), size);
        Clear();
        if (size != 0) std::memcpy(mInline, copy, size);
        mSize = size;
        return;
    }
    auto* external = static_cast<std::uint8_t*>(::operator new(size));
    std::memcpy(external, bytes.data(), size);
    Clear();
    mMode = Mode::Owned;
    mExternal = external;
    mSize = size;
}

void VarBytes::Assign(std::vector<std::uint8_t>&& bytes) {
    const std::uint32_t size = CheckedSize(bytes.size());
    std::vector<std::uint8_t> held(std::move(bytes));
    Clear();
    ::new (static_cast<void*>(&mVector)) std::vector<std::uint8_t>(std::move(held));
    mMode = Mode::Vector;
    mSize = size;
}

std::uint8_t* VarBytes::Prepare(std::size_t size) {
    const std::uint32_t checked = CheckedSize(size);
    std::uint8_t* external =
        checked > InlineCapacity ? static_cast<std::uint8_t*>(::operator new(checked)) : nullptr;
    Clear();
    mSize = checked;
    if (external == nullptr) return mInline;
    mMode = Mode::Owned;
    mExternal = external;
    return external;
}

void VarBytes::AssignIn(std::uint8_t* storage, std::span<const std::uint8_t> bytes) {
    if (bytes.size() <= InlineCapacity) {
        Assign(bytes);
        return;
    }
    const std::uint32_t size = CheckedSize(bytes.size());
    std::memcpy(storage, bytes.data(), size);
    Clear();
    mMode = Mode::Borrowed;
    mExternal = storage;
    mSize = size;
}

void VarBytes::ClearElsewhere() noexcept {
    // Borrowed storage belongs to someone else and is left alone; Clear resets mMode afterwards.
    if (mMode == Mode::Owned) ::operator delete(mExternal);
    if (mMode == Mode::Vector) std::destroy_at(&mVector);
}

} // namespace Nodus::Variant
