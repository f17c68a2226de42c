#pragma once

#include "host/tasks/Task.h"
#include "nodus/base/Bounds2i.h"
#include "nodus/base/GuidEx.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace Assets::Scripts::Core::Storage {

// What the level records need of one entry of the level catalogue.
struct StoredLevelDefine {
    // The level type flags that make a level count for progress, records and totals.
    static constexpr std::uint32_t Included = 1;
    static constexpr std::uint32_t Game = 32;

    std::string Name;
    Nodus::GuidEx Id;
    std::int32_t Version = 0;
    std::int32_t AvailableLoot = 0;
    // The explored-cell area as an integer rectangle; width and height may be negative.
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::uint32_t Type = 0;

    bool IsIncludedAndPlayable() const { return (Type & (Included | Game)) == (Included | Game); }
    // Min is the smaller corner; a corner beyond the int range is held at it.
    Nodus::Bounds2i GetBounds() const {
        const auto held = [](std::int64_t v) {
            return static_cast<std::int32_t>(std::clamp<std::int64_t>(
                v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
        };
        const std::int64_t x1 = static_cast<std::int64_t>(X) + Width;
        const std::int64_t y1 = static_cast<std::int64_t>(Y) + Height;
        return {held(std::min<std::int64_t>(X, x1)), held(std::min<std::int64_t>(Y, y1)),
                held(std::max<std::int64_t>(X, x1)), held(std::max<std::int64_t>(Y, y1))};
    }
};

// The definitions asset as the progress and level stores see it: its load, which they wait for, and the
// level catalogue.
class IStoreDefinitions {
public:
    virtual ~IStoreDefinitions() = default;

    // A new task for each caller that finishes once the definitions are loaded, or fails as their load did.
    virtual Host::Task<void> WaitLoadedAsync() = 0;
    // The first catalogue entry of the id; nothing for the all-zero id.
    virtual std::optional<StoredLevelDefine> TryGetLevel(const Nodus::GuidEx& id) const = 0;
};

} // namespace Assets::Scripts::Core::Storage
