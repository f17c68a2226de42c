#pragma once

#include "nodus/base/Exceptions.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <ranges>
#include <type_traits>
#include <vector>

namespace Nodus::Containers {

// A growable list whose access by index wraps around the count: -1 is the last
// element, Count() the first. Everything else is the plain vector's, and code that
// takes the list as a std::vector sees the unwrapped access.
template <typename T> class CyclicalList : public std::vector<T> {
    using Base = std::vector<T>;

public:
    CyclicalList() = default;
    CyclicalList(std::initializer_list<T> items) : Base(items) {}
    template <std::input_iterator It> CyclicalList(It first, It last) : Base(first, last) {}
    template <std::ranges::input_range Items>
    requires(!std::same_as<std::remove_cvref_t<Items>, CyclicalList>) explicit CyclicalList(
        const Items& items)
        : Base(std::ranges::begin(items), std::ranges::end(items)) {}

    std::int32_t Count() const { return static_cast<std::int32_t>(Base::size()); }

    T& operator[](std::int32_t index) { return Base::operator[](Wrap(index)); }
    const T& operator[](std::int32_t index) const { return Base::operator[](Wrap(index)); }

    // Removes the element standing at the wrapped index, also when an equal value
    // stands earlier: outlines may pass through one point twice.
    void RemoveAt(std::int32_t index) {
        Base::erase(Base::begin() + static_cast<std::ptrdiff_t>(Wrap(index)));
    }

private:
    std::size_t Wrap(std::int32_t index) const {
        const std::int64_t count = static_cast<std::int64_t>(Base::size());
        if (count == 0) throw ArgumentOutOfRangeException();
        std::int64_t wrapped = static_cast<std::int64_t>(index) % count;
        if (wrapped < 0) wrapped += count;
        return static_cast<std::size_t>(wrapped);
    }
};

} // namespace Nodus::Containers
