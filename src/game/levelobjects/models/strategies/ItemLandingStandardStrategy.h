#pragma once

#include "game/levelobjects/models/collected/CollectedFwd.h"
#include "nodus/base/Bounds2f.h"
#include "nodus/base/InverseOrientation2.h"
#include "nodus/base/Vector2f.h"
#include "nodus/physics/PxFwd.h"

namespace Assets::Scripts::LevelObjects::Models::Strategies {

// A light fall-and-land on a quest item's trigger body: a bottom probe that stops the fall and may carry the
// item along, two side probes that stop sideways motion at walls, and gravity. The trigger moves through
// everything, so the probes alone keep it out of the ground.
class ItemLandingStandardStrategy {
public:
    ItemLandingStandardStrategy() = default;
    ItemLandingStandardStrategy(const ItemLandingStandardStrategy&) = delete;
    ItemLandingStandardStrategy& operator=(const ItemLandingStandardStrategy&) = delete;
    virtual ~ItemLandingStandardStrategy() = default;

    // Builds the probes from the owner's local box and takes its trigger when it has one.
    virtual void OnManagedEnable();
    virtual void OnManagedDisable() {}
    // One step; needs the trigger.
    virtual void Calculate();

    // Added as it is, in the trigger's frame.
    void AddLocalSpeed(const Nodus::Vector2f& speed);

    // Once it has found support the item keeps resting, whether or not the probe still finds something.
    bool ProcessBottomContact(bool previousBottomContact, Nodus::Vector2f& frameLocalSpeed,
                              Nodus::Vector2f& localSpeed,
                              const Nodus::InverseOrientation2& inverseOrientation);

    bool BottomContact() const { return mBottomContact; }
    const Nodus::Vector2f& LocalSpeed() const { return mLocalSpeed; }
    // The world speed requested in the last step.
    const Nodus::Vector2f& Speed() const { return mCurrentSpeed; }

    Collected::QuestItemMapItemModel* Model = nullptr;

private:
    Nodus::Physics::PxBody* mTrigger = nullptr;
    Nodus::Bounds2f mBottomBoxContact;
    Nodus::Bounds2f mLeftBoxContact;
    Nodus::Bounds2f mRightBoxContact;
    bool mBottomContact = false;
    Nodus::Vector2f mLocalSpeed;
    Nodus::Vector2f mCurrentSpeed;
};

} // namespace Assets::Scripts::LevelObjects::Models::Strategies
