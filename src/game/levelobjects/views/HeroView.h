#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/ISecondary.h"
#include "game/levelobjects/models/common/ModelsFwd.h"
#include "host/core/Fwd.h"
#include "host/core/Routine.h"
#include "host/core/SceneComponent.h"
#include "host/core/Vector3.h"
#include "nodus/base/Bounds2f.h"
#include "nodus/base/Subscription.h"

#include <optional>
#include <vector>

namespace Host {
class Camera;
}

namespace Assets::Scripts::Effects {
class BubbleSpeakEffect;
}

namespace Assets::Scripts::LevelObjects::Models::HeroMisc {
class InventoryItem;
class WeaponSlot;
} // namespace Assets::Scripts::LevelObjects::Models::HeroMisc

namespace Assets::Scripts::LevelObjects::Views {

class ViewItem;

// The hero's view, beside the hero model. The hero runs its per-frame work and asks it what the game camera
// shows; it holds the templates of the hero's landing effects and the anchor of its speech bubbles.
class HeroView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    // Editor-set.
    Models::HeroMisc::HeroModel* Model = nullptr;
    Host::Transform* SpeechAnchor = nullptr;
    Effects::BubbleSpeakEffect* SpeakEffect = nullptr;
    Host::SceneObject* LandingDustTemplate = nullptr;
    Host::SceneObject* LandingSparksTemplate = nullptr;
    // The girder block the hero's tool places.
    Host::SceneObject* FermaTemplate = nullptr;
    // The view items of the worn tools and of the helm's ability, and where they are made. A template
    // marked ItInstance is part of the hero already and is shown and hidden instead.
    Host::SceneObject* RightHandTemplate = nullptr;
    Host::SceneObject* CrestTemplate = nullptr;
    Host::SceneObject* HairTemplate = nullptr;
    Host::SceneObject* HelmTemplate = nullptr;
    Host::Transform* RightHandAnchor = nullptr;
    Host::Transform* HeadAnchor = nullptr;
    Host::Transform* HelmAnchor = nullptr;

    // What the worn items' heat glow shows.
    float Heating() const { return mHeating; }
    // The view items shown now: the filled weapon slots', then the active abilities', in the order made.
    std::vector<ViewItem*> ViewItems() const;

    // The world area the game camera shows at the hero's depth, from the viewport's lower-left and
    // upper-right corners; none without a camera or when the corners come out inverted.
    std::optional<Nodus::Bounds2f> CalculateAreaOfVisibility() const;
    // The camera of the level's camera part, or none.
    const Host::Camera* GameCamera() const;

    // The figure's turning and walking steps, on any transform (the robot companion's view uses them too).
    // Faces the point in the horizontal plane at once.
    static void InstantRotatate(Host::Transform& transform, const Host::Vector3& point);
    // Turns to face the point in the horizontal plane over the turn time, a step per fixed tick.
    static Host::Routine FakeRotation(Host::Transform& transform, Host::Vector3 point);
    // Moves to the destination over the time, turning toward it during the first 30 % of it, a step per
    // displayed frame; it ends at the first step past the time, short of the destination.
    static Host::Routine FakeEnterTheDoor(Host::Transform& transform, Host::Vector3 destination,
                                          float movingTime);

    // Once per displayed frame, from the hero's own per-frame work: every view item's update.
    void ManagedUpdate();

    // Follows the hero's slots, abilities and destruction, and shows what it wears already.
    void OnManagedEnable() override;
    // Removes every view item.
    void OnManagedDisable() override;
    void Rebuild() override {}

    static void Declare(ClassTable& table);

private:
    struct Shown {
        // The weapon slot or the ability shown.
        const void* Key;
        ViewItem* Item;
    };

    void Show(const void* key, Host::SceneObject* itemTemplate, Host::Transform* anchor,
              Models::HeroMisc::InventoryItem* item);
    void Remove(const void* key);
    void Model_OnWeaponEquipmentChanged(Models::HeroMisc::WeaponSlot* slot);
    void Model_OnStartDestruction(const Models::Common::DamageSourceInfo* damageSource);

    std::vector<Shown> mShown;
    float mHeating = 0.0f;
    Models::HeroMisc::HeroModel* mSubscribed = nullptr;
    Nodus::Subscription mEquipment;
    Nodus::Subscription mAbilityOn;
    Nodus::Subscription mAbilityOff;
    Nodus::Subscription mDestruction;
};

} // namespace Assets::Scripts::LevelObjects::Views
