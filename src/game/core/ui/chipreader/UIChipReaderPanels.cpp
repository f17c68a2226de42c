#include "game/core/ui/chipreader/UIChipReaderPanels.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ApplicationController.h"
#include "game/core/GameContext.h"
#include "game/core/definitions/CodeChipsItemsDefines.h"
#include "game/core/definitions/DefaultTemplatesLinker.h"
#include "game/core/progress/ProgressManager.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/UIPart.h"
#include "game/core/ui/common/UIButton.h"
#include "host/content/ClassTableFields.h"
#include "host/content/Instantiate.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/render/Sprite.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

#include <string>

namespace Assets::Scripts::Core::UI {

namespace UIChipReaderPanelsParts {

void ReturnToPrevious(UIPanel& panel) {
    UIPart* owner = panel.GetOwner();
    UIController* root = owner != nullptr && owner->Controller != nullptr ? owner->Controller : panel.InterfaceRoot();
    if (root != nullptr) root->ReturnToPreviousPanel(&panel);
}

void CloseOnClick(UIPanel& panel, UIButton* close) {
    if (close != nullptr) close->OnClick.Add([&panel](UIControl*) { ReturnToPrevious(panel); });
}

// The reader's panel stands over a running level: the pause its show may have caused is lifted.
void KeepTheLevelRunning() {
    if (ApplicationController* application = ApplicationController::Instance()) application->SetPauseState(false);
}

void SetShown(Host::RectTransform* skin, bool shown) {
    if (skin != nullptr) skin->sceneObject().SetActive(shown);
}

// Puts the slot's root where the anchor is in the world.
void PlaceOn(Host::RectTransform* root, const Host::Transform& anchor) {
    if (root == nullptr) return;
    root->transform().SetPosition(anchor.position());
    root->transform().SetRotation(anchor.rotation());
}

} // namespace UIChipReaderPanelsParts

void UICodeChipReaderPanel_ChipItemAnchor::Declare(ClassTable& table) {
    table.Class<UICodeChipReaderPanel_ChipItemAnchor, UIItem>("UICodeChipReaderPanel_ChipItemAnchor")
        .Field("Id", &UICodeChipReaderPanel_ChipItemAnchor::Id);
}

void UICodeChipReaderPanel_ChipItem::SetAnchorItem(UICodeChipReaderPanel_ChipItemAnchor* anchor) {
    mItemAnchor = anchor;
    if (anchor != nullptr) UIChipReaderPanelsParts::PlaceOn(RootTransform, anchor->transform());
}

void UICodeChipReaderPanel_ChipItem::UpdateSkin(ChipItemSkin skin, const CodeChipsItemsDefines* codes) {
    mSkin = skin;
    if (skin == ChipItemSkin::Unlocked) {
        Host::Sprite* icon = AvailableSkinDefaultMainIcon;
        const auto* entry = codes != nullptr && mItemAnchor != nullptr ? codes->TryGet(mItemAnchor->Id) : nullptr;
        if (entry != nullptr)
            if (auto* type = const_cast<CodeChipsItemsDefines::TypeDefineDesc*>(codes->GetTypeDefine(entry->CodeType)))
                icon = type->UIIcon.Value();
        for (Host::Image* image : {AvailableSkinContentStrokeImg, AvailableSkinContentImg})
            if (image != nullptr) image->sprite = icon;
    }
    UIChipReaderPanelsParts::SetShown(AvailableSkin, skin == ChipItemSkin::Unlocked);
    UIChipReaderPanelsParts::SetShown(NotFoundSkin, skin == ChipItemSkin::Locked);
}

void UICodeChipReaderPanel_ChipItem::Declare(ClassTable& table) {
    table.Class<UICodeChipReaderPanel_ChipItem>("UICodeChipReaderPanel_ChipItem")
        .Field("RootTransform", &UICodeChipReaderPanel_ChipItem::RootTransform)
        .Field("NotFoundSkin", &UICodeChipReaderPanel_ChipItem::NotFoundSkin)
        .Field("AvailableSkin", &UICodeChipReaderPanel_ChipItem::AvailableSkin)
        .Field("AvailableSkinContentStrokeImg", &UICodeChipReaderPanel_ChipItem::AvailableSkinContentStrokeImg)
        .Field("AvailableSkinContentImg", &UICodeChipReaderPanel_ChipItem::AvailableSkinContentImg)
        .Field("AvailableSkinDefaultMainIcon", &UICodeChipReaderPanel_ChipItem::AvailableSkinDefaultMainIcon)
        .Field("AvailableSkinDefaultContentIcon", &UICodeChipReaderPanel_ChipItem::AvailableSkinDefaultContentIcon);
}

void UICodeChipReaderPanel::OnCreated() {
    UIHeroInteraction::OnCreated();
    UIChipReaderPanelsParts::CloseOnClick(*this, CloseBtn);
    mChipItems.clear();
    for (UICodeChipReaderPanel_ChipItemAnchor* anchor : ItemsAnchors) {
        if (anchor == nullptr || ChipItemTemplate == nullptr) continue;
        UICodeChipReaderPanel_ChipItem* slot = Host::Instantiate(*ChipItemTemplate, anchor->transform().parent(), false);
        slot->sceneObject().SetActive(true);
        slot->SetAnchorItem(anchor);
        anchor->SetItem(slot);
        mChipItems.push_back(slot);
    }
    // The interface's own game: the reader is set only after the panel is made.
    GameContext& game = GameContext::Current();
    ProgressManager& progress = game.Progress();
    progress.GetCodeCombination();
    const DefaultTemplatesLinker* definitions = game.Definitions();
    const CodeChipsItemsDefines* codes = definitions != nullptr ? definitions->CodeChipsItemsDefines : nullptr;
    for (std::size_t i = 0; i < mChipItems.size(); ++i) {
        UICodeChipReaderPanel_ChipItem* slot = mChipItems[i];
        const bool found = progress.GetStoryState(slot->ItemAnchor()->Id) != ProgressManager::CardState::NotFound;
        slot->UpdateSkin(found ? ChipItemSkin::Unlocked : ChipItemSkin::Locked, codes);
        if (i < ItemsText.size() && ItemsText[i] != nullptr)
            ItemsText[i]->text = found ? std::to_string(progress.GetCodeDigitValue(static_cast<std::int32_t>(i)))
                                       : std::string(DefaultLabel);
    }
}

void UICodeChipReaderPanel::Show(Host::Object* sender) {
    UIHeroInteraction::Show(sender);
    UIChipReaderPanelsParts::KeepTheLevelRunning();
}

void UICodeChipReaderPanel::Declare(ClassTable& table) {
    table.Class<UICodeChipReaderPanel, UIHeroInteraction>("UICodeChipReaderPanel")
        .Field("CloseBtn", &UICodeChipReaderPanel::CloseBtn)
        .Field("ChipItemTemplate", &UICodeChipReaderPanel::ChipItemTemplate)
        .Field("ItemsAnchors", &UICodeChipReaderPanel::ItemsAnchors)
        .Field("ItemsText", &UICodeChipReaderPanel::ItemsText);
}

void UIStoryChipReaderPanel::OnCreated() {
    UIHeroInteraction::OnCreated();
    UIChipReaderPanelsParts::CloseOnClick(*this, CloseBtn);
}

void UIStoryChipReaderPanel::Show(Host::Object* sender) {
    UIHeroInteraction::Show(sender);
    UIChipReaderPanelsParts::KeepTheLevelRunning();
}

void UIStoryChipReaderPanel::Declare(ClassTable& table) {
    table.Class<UIStoryChipReaderPanel, UIHeroInteraction>("UIStoryChipReaderPanel")
        .Field("CloseBtn", &UIStoryChipReaderPanel::CloseBtn);
}

} // namespace Assets::Scripts::Core::UI
