#pragma once

#include "nodus/base/Exceptions.h"
#include "nodus/conversion/ConversionNumbers.h"

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Nodus::Containers {

namespace ReferenceText {

// The text a reference shows in messages: its own ToString, a number's text,
// and the empty text for a null pointer.
template <typename R> std::string Of(const R& reference) {
    if constexpr (std::is_pointer_v<R>) {
        if (reference == nullptr) return {};
        if constexpr (std::is_same_v<std::remove_cv_t<std::remove_pointer_t<R>>, char>) {
            return std::string(reference);
        } else {
            return Of(*reference);
        }
    } else if constexpr (std::is_convertible_v<const R&, std::string_view>) {
        return std::string(std::string_view(reference));
    } else if constexpr (requires {
                             { reference.ToString() } -> std::convertible_to<std::string>;
                         }) {
        return reference.ToString();
    } else {
        return Conversion::ToString(reference);
    }
}

} // namespace ReferenceText

// Distinct values, each counted by the holders (references) that added it; a
// value leaves the list with its last reference. Values and references are
// compared with ==, so hold them by pointer to compare by identity.
template <typename V, typename R> class ListWithReferences {
public:
    ListWithReferences() = default;

    // Distinct values.
    std::int32_t Count() const { return static_cast<std::int32_t>(mValues.size()); }

    const V& operator[](std::int32_t i) const {
        if (i < 0 || i >= Count()) throw ArgumentOutOfRangeException();
        return mValues[static_cast<std::size_t>(i)].first;
    }

    void Add(const V& value, const R& reference) {
        if (FindReference(reference) != mReferences.end()) {
            throw ArgumentException("Same reference '" + ReferenceText::Of(reference) + "' already exists.");
        }
        const auto counted = FindValue(value);
        if (counted != mValues.end()) {
            ++counted->second;
        } else {
            mValues.emplace_back(value, 1);
        }
        mReferences.emplace_back(reference, value);
    }

    // False when the reference was never added or has been removed.
    bool Remove(const R& reference) {
        const auto held = FindReference(reference);
        if (held == mReferences.end()) return false;
        const V value = held->second;
        mReferences.erase(held);
        const auto counted = FindValue(value);
        if (counted != mValues.end() && --counted->second < 1) mValues.erase(counted);
        return true;
    }

    void Clear() {
        mValues.clear();
        mReferences.clear();
    }

private:
    auto FindReference(const R& reference) {
        return std::find_if(mReferences.begin(), mReferences.end(),
                            [&](const std::pair<R, V>& pair) { return pair.first == reference; });
    }
    auto FindValue(const V& value) {
        return std::find_if(mValues.begin(), mValues.end(),
                            [&](const std::pair<V, std::int32_t>& pair) { return pair.first == value; });
    }

    std::vector<std::pair<V, std::int32_t>> mValues;
    std::vector<std::pair<R, V>> mReferences;
};

} // namespace Nodus::Containers
