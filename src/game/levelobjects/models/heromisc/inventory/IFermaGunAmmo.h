#pragma once

namespace Assets::Scripts::LevelObjects::Models::HeroMisc {

class ChargeInventoryItem;

// Where the girder tool takes its charges from.
class IFermaGunAmmo {
public:
    virtual ~IFermaGunAmmo() = default;

    // None when the source holds no charges item.
    virtual ChargeInventoryItem* GetCharges() = 0;
};

} // namespace Assets::Scripts::LevelObjects::Models::HeroMisc
