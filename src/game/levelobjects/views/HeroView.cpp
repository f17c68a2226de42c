#include "game/levelobjects/views/HeroView.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/camera/CameraController.h"
#include "game/core/camera/CameraLevelPart.h"
#include "game/core/gameplay/Level.h"
#include "game/effects/BubbleSpeakEffect.h"
#include "game/levelobjects/models/heromisc/HeroInteraction.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "game/levelobjects/models/heromisc/inventory/InventoryItems.h"
#include "game/levelobjects/views/items/ViewItem.h"
#include "host/content/ClassTableFields.h"
#include "host/content/Instantiate.h"
#include "host/core/Engine.h"
#include "host/core/Lifecycle.h"
#include "host/core/Quaternion.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/render/Camera.h"
#include "host/time/Time.h"

#include <algorithm>

namespace Assets::Scripts::LevelObjects::Views {

namespace HeroViewTurns {

// The rotation whose right axis points along the direction, for an upright transform; a direction too short
// to point anywhere keeps the present rotation.
Host::Quaternion Facing(const Host::Transform& transform, const Host::Vector3& direction) {
    if (!(direction.magnitude() > 0.00001f)) return transform.rotation();
    const Host::Vector3 forward = Host::Vector3::Cross(direction.normalized(), transform.up());
    if (forward.sqrMagnitude() == 0.0f) return transform.rotation();
    return Host::Quaternion::LookRotation(forward, Host::Vector3::up());
}

Host::Quaternion Blend(const Host::Quaternion& from, const Host::Quaternion& to, float t) {
    const float sign = Host::Quaternion::Dot(from, to) < 0.0f ? -1.0f : 1.0f;
    const float rest = 1.0f - t;
    return Host::Quaternion(from.x * rest + to.x * sign * t, from.y * rest + to.y * sign * t,
                            from.z * rest + to.z * sign * t, from.w * rest + to.w * sign * t)
        .normalized();
}

// How far along, from 0 to 1; all the way for no length.
float Along(float timer, float length) {
    if (!(length > 0.0f)) return 1.0f;
    const float value = timer / length;
    return value < 0.0f ? 0.0f : value > 1.0f ? 1.0f : value;
}

Host::Vector3 Horizontal(const Host::Transform& transform, const Host::Vector3& point) {
    Host::Vector3 direction = point - transform.position();
    direction.y = 0.0f;
    return direction;
}

} // namespace HeroViewTurns

void HeroView::InstantRotatate(Host::Transform& transform, const Host::Vector3& point) {
    transform.SetRotation(HeroViewTurns::Facing(transform, HeroViewTurns::Horizontal(transform, point)));
}

Host::Routine HeroView::FakeRotation(Host::Transform& transform, Host::Vector3 point) {
    using namespace HeroViewTurns;
    const Host::Quaternion start = transform.rotation();
    const Host::Quaternion end = Facing(transform, Horizontal(transform, point));
    const float time = Models::HeroMisc::HeroInteraction::CalculateRotationTime(transform, point);
    if (!(time > 0.0f)) {
        transform.SetRotation(end);
        co_return;
    }
    const Host::Time& clock = Host::Engine::Current().time();
    float timer = 0.0f;
    while (timer <= time) {
        transform.SetRotation(Blend(start, end, Along(timer, time)));
        const double tick = clock.fixedTimeAsDouble();
        while (clock.fixedTimeAsDouble() == tick) co_await Host::NextFrame{};
        timer += static_cast<float>(clock.fixedTimeAsDouble() - tick);
    }
    transform.SetRotation(end);
}

Host::Routine HeroView::FakeEnterTheDoor(Host::Transform& transform, Host::Vector3 destination,
                                         float movingTime) {
    using namespace HeroViewTurns;
    const Host::Quaternion start = transform.rotation();
    const Host::Quaternion end = Facing(transform, destination - transform.position());
    const Host::Vector3 from = transform.position();
    const Host::Time& clock = Host::Engine::Current().time();
    float timer = 0.0f;
    while (timer <= movingTime) {
        transform.SetRotation(Blend(start, end, Along(timer, 0.3f * movingTime)));
        transform.SetPosition(from + (destination - from) * Along(timer, movingTime));
        co_await Host::NextFrame{};
        timer += clock.deltaTime();
    }
}

const Host::Camera* HeroView::GameCamera() const {
    if (Model == nullptr || Model->Level() == nullptr) return nullptr;
    const Core::CameraLevelPart* part = Model->Level()->CameraPart();
    if (part == nullptr || part->Controller == nullptr) return nullptr;
    return part->Controller->Camera;
}

std::optional<Nodus::Bounds2f> HeroView::CalculateAreaOfVisibility() const {
    const Host::Camera* camera = GameCamera();
    if (camera == nullptr) return std::nullopt;
    const float distance = Model->Depth() - camera->transform().position().z;
    const Host::Vector3 lowerLeft = camera->ViewportToWorldPoint({0.0f, 0.0f, distance});
    const Host::Vector3 upperRight = camera->ViewportToWorldPoint({1.0f, 1.0f, distance});
    if (lowerLeft.x > upperRight.x || lowerLeft.y > upperRight.y) return std::nullopt;
    return Nodus::Bounds2f(lowerLeft.x, lowerLeft.y, upperRight.x, upperRight.y);
}

std::vector<ViewItem*> HeroView::ViewItems() const {
    std::vector<ViewItem*> items;
    for (const Shown& shown : mShown) items.push_back(shown.Item);
    return items;
}

void HeroView::Show(const void* key, Host::SceneObject* itemTemplate, Host::Transform* anchor,
                    Models::HeroMisc::InventoryItem* item) {
    if (itemTemplate == nullptr) return;
    ViewItem* view = itemTemplate->GetComponent<ViewItem>();
    if (view == nullptr) return;
    if (view->ItInstance) {
        itemTemplate->SetActive(true);
    } else {
        Host::SceneObject* made = Host::Instantiate(*itemTemplate, anchor != nullptr ? anchor : &transform());
        view = made->GetComponent<ViewItem>();
    }
    mShown.push_back({key, view});
    view->ManualAwake(item);
}

void HeroView::Remove(const void* key) {
    const auto it =
        std::find_if(mShown.begin(), mShown.end(), [key](const Shown& s) { return s.Key == key; });
    if (it == mShown.end()) return;
    ViewItem* view = it->Item;
    mShown.erase(it);
    view->ManualDestroy();
    if (view->ItInstance)
        view->sceneObject().SetActive(false);
    else
        Host::Destroy(&view->sceneObject());
}

void HeroView::Model_OnWeaponEquipmentChanged(Models::HeroMisc::WeaponSlot* slot) {
    if (slot == nullptr) return;
    Remove(slot);
    Models::HeroMisc::WeaponInventoryItem* item = slot->Item();
    if (item == nullptr) return;
    if (dynamic_cast<Models::HeroMisc::FermaGunInventoryItem*>(item) != nullptr)
        Show(slot, RightHandTemplate, RightHandAnchor, item);
    else if (dynamic_cast<Models::HeroMisc::CrestInventoryItem*>(item) != nullptr)
        Show(slot, CrestTemplate, HeadAnchor, item);
    else if (dynamic_cast<Models::HeroMisc::HairInventoryItem*>(item) != nullptr)
        Show(slot, HairTemplate, HeadAnchor, item);
}

void HeroView::Model_OnStartDestruction(const Models::Common::DamageSourceInfo* damageSource) {
    if (damageSource == nullptr) return;
    // A view item may not change the list, but walk a copy all the same.
    for (ViewItem* view : ViewItems()) view->StartDestruction(*this, *damageSource);
}

void HeroView::ManagedUpdate() {
    for (std::size_t i = 0; i < mShown.size(); ++i) mShown[i].Item->ManualUpdate(*this);
}

void HeroView::OnManagedEnable() {
    if (Model == nullptr || mSubscribed != nullptr) return;
    mSubscribed = Model;
    mEquipment = Model->OnWeaponEquipmentChanged.Subscribe(
        [this](Models::HeroMisc::WeaponSlot* slot) { Model_OnWeaponEquipmentChanged(slot); });
    mAbilityOn =
        Model->OnAbilityActivated.Subscribe([this](Models::HeroMisc::HeroModel::PassiveAbility* ability) {
            const bool shown = std::any_of(mShown.begin(), mShown.end(),
                                           [ability](const Shown& s) { return s.Key == ability; });
            if (!shown) Show(ability, HelmTemplate, HelmAnchor, ability->Reason());
        });
    mAbilityOff = Model->OnAbilityDeactivated.Subscribe(
        [this](Models::HeroMisc::HeroModel::PassiveAbility* ability) { Remove(ability); });
    mDestruction =
        Model->OnStartDestruction.Subscribe([this](const Models::Common::DamageSourceInfo* damageSource) {
            Model_OnStartDestruction(damageSource);
        });
    for (Models::HeroMisc::WeaponSlot* slot : {Model->RightHandWeaponSlot(), Model->HeadWeaponSlot()})
        Model_OnWeaponEquipmentChanged(slot);
    for (const auto& ability : Model->PassiveAbilities())
        Show(ability.get(), HelmTemplate, HelmAnchor, ability->Reason());
}

void HeroView::OnManagedDisable() {
    if (mSubscribed != nullptr) {
        mEquipment.Reset();
        mAbilityOn.Reset();
        mAbilityOff.Reset();
        mDestruction.Reset();
        mSubscribed = nullptr;
    }
    while (!mShown.empty()) Remove(mShown.back().Key);
}

void HeroView::Declare(ClassTable& table) {
    table.Class<HeroView>("HeroView")
        .Field("Model", &HeroView::Model)
        .Field("SpeechAnchor", &HeroView::SpeechAnchor)
        .Field("SpeakEffect", &HeroView::SpeakEffect)
        .Field("LandingDustTemplate", &HeroView::LandingDustTemplate)
        .Field("LandingSparksTemplate", &HeroView::LandingSparksTemplate)
        .Field("FermaTemplate", &HeroView::FermaTemplate)
        .Field("RightHandTemplate", &HeroView::RightHandTemplate)
        .Field("CrestTemplate", &HeroView::CrestTemplate)
        .Field("HairTemplate", &HeroView::HairTemplate)
        .Field("HelmTemplate", &HeroView::HelmTemplate)
        .Field("RightHandAnchor", &HeroView::RightHandAnchor)
        .Field("HeadAnchor", &HeroView::HeadAnchor)
        .Field("HelmAnchor", &HeroView::HelmAnchor);
}

} // namespace Assets::Scripts::LevelObjects::Views
