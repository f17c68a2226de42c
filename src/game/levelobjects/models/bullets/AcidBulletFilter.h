#pragma once

#include "nodus/physics/PxFilter.h"

namespace Assets::Scripts::LevelObjects::Models::Bullets {

// Passes the acid strip of an acid pool: a trigger owned by an acid pool or a kind of one.
class AcidBulletFilter final : public Nodus::Physics::PxFilter {
public:
    bool Compare(const Nodus::Physics::PxBody* body) const override;
};

} // namespace Assets::Scripts::LevelObjects::Models::Bullets
