/*
 * Drives the look of one module item by turning values from 0 to 1 into canvas group alphas and
 * one material parameter. ManualAwake comes first, since it gives the frame image its own material
 * and sets the zoomed-out look. Zoom, selection and frame amount all write that same parameter
 * through SetFrameAmount, so the last call wins. Unset groups are skipped.
 */
#include "game/core/ui/levelselect/UILevelSelectorPanel_ModuleItem.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"
#include "host/core/SceneObject.h"
#include "host/render/Material.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/CanvasRenderer.h"
#include "host/ui/Image.h"

#include <algorithm>

namespace Assets::Scripts::Core::UI {
namespace UILevelSelectorPanel_ModuleItemAlpha {

void Set(Host::CanvasGroup* group, float alpha) {
    if (group != nullptr) group->alpha = alpha;
}

} // namespace UILevelSelectorPanel_ModuleItemAlpha

// Defined here because deleting the owned material needs the complete Host::Material.
UILevelSelectorPanel_ModuleItem::UILevelSelectorPanel_ModuleItem() = default;
UILevelSelectorPanel_ModuleItem::~UILevelSelectorPanel_ModuleItem() = default;

void UILevelSelectorPanel_ModuleItem::ManualAwake() {
    if (OverframeImg != nullptr && OverframeImg->material != nullptr) {
        // The copy keeps this item's parameter changes off other users of the source material; the
        // image holds only a raw pointer to it.
        mOverframeMaterial = std::make_unique<Host::Material>(*OverframeImg->material);
        OverframeImg->material = mOverframeMaterial.get();
    }
    ZoomValue(0.0f);
}

void UILevelSelectorPanel_ModuleItem::SetFrameAmount(float amount) {
    // An amount sent while the frame object is inactive is dropped, not stored, so it must be sent
    // again after SetSelectionMode activates the frame.
    if (Overframe != nullptr && Overframe->sceneObject().activeSelf() && Overframe->material != nullptr)
        Overframe->material->SetFloat(FrameAmountMaterialParameterName, amount);
}

void UILevelSelectorPanel_ModuleItem::ZoomValue(float zoom) {
    using UILevelSelectorPanel_ModuleItemAlpha::Set;
    zoom = std::clamp(zoom, 0.0f, 1.0f);
    Set(BitsCanvasGroup, BitsAlphaOut + (BitsAlphaIn - BitsAlphaOut) * zoom);
    Set(LevelsCanvasGroup, zoom);
    // At zoom 0.25 the levels get alpha 0.25, while the frame amount and its group get 0.75.
    SetFrameAmount(1.0f - zoom);
    Set(OverframeGroup, 1.0f - zoom);
}

void UILevelSelectorPanel_ModuleItem::Selected(bool selected) {
    SetFrameAmount(selected ? 1.0f : 0.0f);
}

void UILevelSelectorPanel_ModuleItem::OverframeAmountValue(float amount) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    SetFrameAmount(amount);
    // Unlike in ZoomValue, the alpha runs against the amount: 0.25 leaves the group at 0.75.
    UILevelSelectorPanel_ModuleItemAlpha::Set(OverframeGroup, 1.0f - amount);
}

void UILevelSelectorPanel_ModuleItem::EnableValue(float enable) {
    enable = std::clamp(enable, 0.0f, 1.0f);
    // 0 gives CommonAlphaOut and 1 gives CommonAlphaIn.
    UILevelSelectorPanel_ModuleItemAlpha::Set(CommonGroup, CommonAlphaOut - (CommonAlphaOut - CommonAlphaIn) * enable);
}

void UILevelSelectorPanel_ModuleItem::SetSelectionMode(ModuleItem_SelectionMode mode) {
    if (Overframe != nullptr) Overframe->sceneObject().SetActive(mode == ModuleItem_SelectionMode::Module);
    // Every mode but None takes raycasts, even those that hide the frame.
    if (CommonGroup != nullptr) CommonGroup->blocksRaycasts = mode != ModuleItem_SelectionMode::None;
}

void UILevelSelectorPanel_ModuleItem::Declare(ClassTable& table) {
    using Item = UILevelSelectorPanel_ModuleItem;
    table.Class<Item>("UILevelSelectorPanel_ModuleItem")
        .Field("RectTransform", &Item::RectTransform)
        .Field("OverframeImg", &Item::OverframeImg)
        .Field("Overframe", &Item::Overframe)
        .Field("OverframeGroup", &Item::OverframeGroup)
        .Field("BitsCanvasGroup", &Item::BitsCanvasGroup)
        .Field("CommonGroup", &Item::CommonGroup)
        .Field("LevelsCanvasGroup", &Item::LevelsCanvasGroup);
}

void UILevelSelectorPanel_ModuleBtn::Declare(ClassTable& table) {
    table.Class<UILevelSelectorPanel_ModuleBtn, UIButton>("UILevelSelectorPanel_ModuleBtn");
}

} // namespace Assets::Scripts::Core::UI
