/*
 * Builds depths with their display text, formatted from the number or given.
 */
#include "game/utils/DepthInfo.h"

#include "nodus/conversion/ConversionNumbers.h"

#include <utility>

namespace Assets::Scripts::Utils {

DepthInfo::DepthInfo(float depth) : mDepth(depth), mDescription(Nodus::Conversion::ToString(depth, 2)) {}

SysDepthInfo::SysDepthInfo(float depth, std::string description) : DepthInfo(depth) {
    // Replaces the text the base has just formatted.
    SetDescription(std::move(description));
}

} // namespace Assets::Scripts::Utils
