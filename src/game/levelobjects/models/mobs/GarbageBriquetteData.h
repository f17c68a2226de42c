/*
 * Carries the starting values of a new briquette to GarbageBriquetteModel::Initialization. The
 * model reads the health through this concrete class, but the label and pushing flag through their
 * init interfaces.
 */
#pragma once

#include "game/levelobjects/models/bullets/ProjectileSettings.h"
#include "game/levelobjects/models/common/InitializationData.h"
#include "game/levelobjects/models/mobs/INpc.h"

#include <string>

namespace Assets::Scripts::LevelObjects::Models::Mobs {

// The creation record of a garbage briquette made during play.
class GarbageBriquetteData : public Common::OrientationData,
                             public INpc,
                             public Bullets::IInitLabel,
                             public Common::IInitPhysical,
                             public Bullets::IInitPushing {
public:
    float GetHealth() const { return mHealth; }
    // Stored without clamping. A record with health 0 or below yields a briquette that ignores
    // every hit, because TakeDamage returns early once health is not positive.
    void SetHealth(float health) { mHealth = health; }
    const std::string& GetLabel() const override { return mLabel; }
    void SetLabel(const std::string& label) { mLabel = label; }
    bool GetDelayedBodyCreation() const override { return mDelayedBodyCreation; }
    void SetDelayedBodyCreation(bool delayed) override { mDelayedBodyCreation = delayed; }
    bool GetPushing() const override { return mPushing; }
    // Decides whether neighbours hand their push to the new briquette; with the default false they
    // stop at it.
    void SetPushing(bool pushing) { mPushing = pushing; }

private:
    float mHealth = 1.0f;
    std::string mLabel;
    bool mDelayedBodyCreation = false;
    bool mPushing = false;
};

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
