#include "game/levelobjects/views/HeroView.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/camera/CameraController.h"
#include "game/core/camera/CameraLevelPart.h"
#include "game/core/gameplay/Level.h"
#include "game/effects/BubbleSpeakEffect.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "game/levelobjects/models/heromisc/inventory/InventoryItems.h"
#include "game/levelobjects/views/items/ViewItem.h"
#include "host/content/Instantiate.h"
#include "host/core/Lifecycle.h"
#include "host/content/ClassTableFields.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/render/Camera.h"

#include <algorithm>

namespace Assets::Scripts::LevelObjects::Views {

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
    const auto it = std::find_if(mShown.begin(), mShown.end(), [key](const Shown& s) { return s.Key == key; });
    if (it == mShown.end()) return;
    ViewItem* view = it->Item;
    mShown.erase(it);
    view->ManualDestroy();
    if (view->ItInstance) view->sceneObject().SetActive(false);
    else Host::Destroy(&view->sceneObject());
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
