#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace Nodus {

// dynamic_cast for the per-step questions of the kind "is this body's owner dangerous", which walk a deep
// class graph of virtual bases and compare type names on every call. What a cast gives is decided by the
// object's virtual table alone: its vtable pointer (the first word of every polymorphic object on the ABIs
// the game ships on) stands for the dynamic type, the place of the subobject in it and, while the object is
// being built or torn down, the stage reached. So each thread keeps, per pair of types, the last results by
// vtable as an offset from the source, and asks dynamic_cast only for a vtable it has not seen or lost.
template <class To, class From> To* InterfaceCast(From* from) {
    static_assert(std::is_polymorphic_v<std::remove_cv_t<From>>, "casts from a polymorphic type");
    static_assert(std::is_const_v<To> || !std::is_const_v<From>, "a cast keeps const");
    if (from == nullptr) return nullptr;
    constexpr std::ptrdiff_t kNone = std::numeric_limits<std::ptrdiff_t>::min();
    struct Entry {
        const void* Vtable = nullptr;
        std::ptrdiff_t Offset = kNone;
    };
    constexpr std::size_t kEntries = 16;
    thread_local std::array<Entry, kEntries> cache{};

    const void* vtable = *reinterpret_cast<const void* const*>(from);
    Entry& entry = cache[(reinterpret_cast<std::uintptr_t>(vtable) >> 4) % kEntries];
    using Byte = std::conditional_t<std::is_const_v<From>, const char, char>;
    Byte* source = reinterpret_cast<Byte*>(from);
    if (entry.Vtable == vtable)
        return entry.Offset == kNone ? nullptr : reinterpret_cast<To*>(source + entry.Offset);
    To* to = dynamic_cast<To*>(from);
    entry.Vtable = vtable;
    entry.Offset =
        to == nullptr ? kNone : reinterpret_cast<const char*>(to) - reinterpret_cast<const char*>(from);
    return to;
}

} // namespace Nodus
