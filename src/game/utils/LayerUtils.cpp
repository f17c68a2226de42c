/*
 * Holds one shared list of standard depths and finds the entry at the smallest absolute distance
 * from an offset.
 */
#include "game/utils/LayerUtils.h"

#include "nodus/base/Math.h"

namespace Assets::Scripts::Utils {

const std::vector<std::unique_ptr<const DepthInfo>>& LayerUtils::StandartDepths() {
    // Pointers let plain and named depths share a list. Layer indexes are positions in it, so
    // reordering entries changes them.
    static const std::vector<std::unique_ptr<const DepthInfo>> depths = [] {
        std::vector<std::unique_ptr<const DepthInfo>> list;
        list.push_back(std::make_unique<SysDepthInfo>(-2.0f, "sys"));
        list.push_back(std::make_unique<DepthInfo>(0.0f));
        list.push_back(std::make_unique<SysDepthInfo>(0.5f, "½"));
        list.push_back(std::make_unique<DepthInfo>(1.0f));
        list.push_back(std::make_unique<SysDepthInfo>(1.5f, "1½"));
        list.push_back(std::make_unique<DepthInfo>(2.0f));
        return list;
    }();
    return depths;
}

std::int32_t LayerUtils::ToLayerIndex(float offset) {
    // An offset of 0.75 is 0.25 from both 0.5 and 1; the earlier one wins, giving index 2.
    return FindMinIndex(StandartDepths(), [offset](const std::unique_ptr<const DepthInfo>& info) {
        return Nodus::Math::Abs(offset - info->Depth());
    });
}

} // namespace Assets::Scripts::Utils
