#pragma once

#include "game/utils/DepthInfo.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Assets::Scripts::Utils {

class LayerUtils {
public:
    // The six standard depths, built on first use: sys -2, 0, ½ 0.5, 1, 1½ 1.5, 2.
    static const std::vector<std::unique_ptr<const DepthInfo>>& StandartDepths();

    // The position of the element with the smallest key; -1 for an empty list. Ties keep the earlier
    // position, and a key that is not a number never wins a comparison.
    template <class T, class Selector>
    static std::int32_t FindMinIndex(const std::vector<T>& collection, Selector&& orderSelector) {
        std::int32_t result = -1;
        const auto count = static_cast<std::int32_t>(collection.size());
        for (std::int32_t i = 0; i < count; ++i) {
            if (result == -1) {
                result = i;
                continue;
            }
            const float key = orderSelector(collection[static_cast<std::size_t>(i)]);
            if (key < orderSelector(collection[static_cast<std::size_t>(result)])) result = i;
        }
        return result;
    }

    // The position in StandartDepths of the standard depth nearest to offset.
    static std::int32_t ToLayerIndex(float offset);
};

} // namespace Assets::Scripts::Utils
