#pragma once

#include "nodus/physics/PxFilter.h"
#include "nodus/physics/PxLayer.h"

#include <string>
#include <string_view>

namespace Assets::Scripts::LevelObjects::Models::Strategies {

// The filter of a walker's probes: a body that is no compensator counts when it has one of the layers; a
// compensator counts when it is an obstacle or lets the walker's label through. Unlike the bottom probe's
// filter it does not test the layers of a compensator.
class PxLayersAndCompensatorFilter : public Nodus::Physics::PxFilter {
public:
    // An empty or blank label lets no compensator but the obstacles count.
    PxLayersAndCompensatorFilter(Nodus::Physics::PxLayer layers, std::string label);

    bool Compare(const Nodus::Physics::PxBody* body) const override;

    Nodus::Physics::PxLayer Layers() const { return mLayers; }
    const std::string& Label() const { return mLabel; }

    // Empty or white space only.
    static bool IsBlank(std::string_view text);

private:
    const Nodus::Physics::PxLayer mLayers;
    const std::string mLabel;
};

} // namespace Assets::Scripts::LevelObjects::Models::Strategies
