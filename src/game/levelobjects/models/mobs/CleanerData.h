#pragma once

#include "game/levelobjects/models/mobs/WalkerData.h"

namespace Assets::Scripts::LevelObjects::Models::Mobs {

// The creation record of a cleaner made during play.
class CleanerData : public WalkerData, public Bullets::IInitLifetime {
public:
    CleanerData() : WalkerData(2.0f) {}

    // Seconds; -1 (any value of 0 or less) for no end.
    float GetLifetime() const override { return mLifetime; }
    void SetLifetime(float lifetime) { mLifetime = lifetime; }
    // Set: the cleaner does not turn toward the hero when it first looks for it.
    bool GetIgnoreInitMovingDirection() const { return mIgnoreInitMovingDirection; }
    void SetIgnoreInitMovingDirection(bool ignore) { mIgnoreInitMovingDirection = ignore; }

private:
    float mLifetime = -1.0f;
    bool mIgnoreInitMovingDirection = false;
};

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
