#pragma once

#include "game/levelobjects/models/common/IModel.h"

namespace Assets::Scripts::LevelObjects::Models::Mobs {

// A mob that carries eyes: what its eyes mirror of it, beside its name and level (IModel).
class IEyesOwner : public virtual Common::IModel {
public:
    virtual float GetActivationStatus() const = 0;
    // Whether the owner sees its enemy, for eyes that leave the search to it; NotImplementedException from an
    // owner that cannot tell.
    virtual bool GetEnemyInViewAreaState() const = 0;
    // False for an owner whose GetEnemyInViewAreaState cannot answer: its eyes never leave the search to it.
    virtual bool HasEnemyTest() const { return true; }
    virtual float GetStunStatus() const = 0;
};

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
