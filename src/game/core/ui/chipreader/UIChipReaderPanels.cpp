/*
 * Runs two panels that show which story items the player has found, one as digits of a code and
 * one as a browsable list with a picture or a live model. Each panel makes one slot per anchor in
 * OnCreated and dresses it from the progress state. In the story panel the Controller's last
 * selected story is the shared state: a click or SelectStory writes it, and UpdateSelected reads
 * it back to fill the content area. Show builds a small preview scene inside the running level
 * before the first UpdateSelected, and Hide takes it down again.
 */
#include "game/core/ui/chipreader/UIChipReaderPanels.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ApplicationController.h"
#include "game/core/CMDefines.h"
#include "game/core/definitions/LevelDefineDesc.h"
#include "game/core/definitions/StoriesItemsDefines.h"
#include "game/core/gameplay/Level.h"
#include "game/core/ui/UIStaticTextLocalizator.h"
#include "game/core/ui/chipreader/ItemCameraObserver.h"
#include "game/core/ui/common/UINavigation.h"
#include "game/core/ui/levelselect/UILevelSelector_LevelInfoItem.h"
#include "game/levelobjects/models/common/InitializationData.h"
#include "game/levelobjects/models/static/interactive/ChipReaderModels.h"
#include "host/core/Lifecycle.h"
#include "host/platform/Logger.h"
#include "host/render/Camera.h"
#include "host/render/Light.h"
#include "host/render/RenderTexture.h"
#include "host/ui/RawImage.h"
#include "game/core/GameContext.h"
#include "game/core/definitions/CodeChipsItemsDefines.h"
#include "game/core/definitions/DefaultTemplatesLinker.h"
#include "game/core/progress/ProgressManager.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/UIPart.h"
#include "game/core/ui/common/ScrollRectExtended.h"
#include "game/core/ui/common/UIButton.h"
#include "host/content/ClassTableFields.h"
#include "host/content/Instantiate.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/render/Sprite.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

#include <algorithm>
#include <string>

namespace Assets::Scripts::Core::UI {

namespace UIChipReaderPanelsParts {

// The owner's controller is preferred; the panel's own interface root serves when there is no
// owner or the owner has no controller. With neither, the request is dropped.
void ReturnToPrevious(UIPanel& panel) {
    UIPart* owner = panel.GetOwner();
    UIController* root = owner != nullptr && owner->Controller != nullptr ? owner->Controller : panel.InterfaceRoot();
    if (root != nullptr) root->ReturnToPreviousPanel(&panel);
}

// The handler keeps a reference to the panel, so the panel has to live as long as the button can
// be clicked. Each call adds one more handler, which is why it belongs in OnCreated and not in
// Show.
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

// Puts the slot's root onto the anchor.
void PlaceOn(Host::RectTransform* root, const UIItem& anchor) {
    if (root != nullptr) anchor.PlaceOnItem(*root);
}

// The preview camera sees one layer: the object and everything under it go there.
void MoveToLayer(Host::SceneObject& object, int layer) {
    // Goes down the whole hierarchy, because a layer set on the parent alone would leave its child
    // objects on their old layers and out of the preview camera's mask.
    object.SetLayer(layer);
    const Host::Transform& transform = object.transform();
    for (std::size_t i = 0; i < transform.childCount(); ++i) MoveToLayer(transform.GetChild(i)->sceneObject(), layer);
}

// Adds the navigation component on first use and stores it in the control, so later calls get the
// same one and links set earlier are kept.
UINavigation& NavigationOf(UIControl& control) {
    if (control.Navigation == nullptr) control.Navigation = control.sceneObject().AddComponent<UINavigation>();
    return *control.Navigation;
}

} // namespace UIChipReaderPanelsParts

void UICodeChipReaderPanel_ChipItemAnchor::Declare(ClassTable& table) {
    table.Class<UICodeChipReaderPanel_ChipItemAnchor, UIItem>("UICodeChipReaderPanel_ChipItemAnchor")
        .Field("Id", &UICodeChipReaderPanel_ChipItemAnchor::Id);
}

// Has to run before UpdateSkin, which looks the icon up by the anchor's Id. A null anchor is
// stored too, but leaves the slot where it stands.
void UICodeChipReaderPanel_ChipItem::SetAnchorItem(UICodeChipReaderPanel_ChipItemAnchor* anchor) {
    mItemAnchor = anchor;
    if (anchor != nullptr) UIChipReaderPanelsParts::PlaceOn(RootTransform, *anchor);
}

void UICodeChipReaderPanel_ChipItem::UpdateSkin(ChipItemSkin skin, const CodeChipsItemsDefines* codes) {
    mSkin = skin;
    if (skin == ChipItemSkin::Unlocked) {
        // The default icon stays in place when there is no catalogue, no anchor, no entry for the
        // Id or no type for the entry. Only a type that was found replaces it, even if its own
        // icon is null.
        Host::Sprite* icon = AvailableSkinDefaultMainIcon;
        const auto* entry = codes != nullptr && mItemAnchor != nullptr ? codes->TryGet(mItemAnchor->Id) : nullptr;
        if (entry != nullptr)
            if (auto* type = const_cast<CodeChipsItemsDefines::TypeDefineDesc*>(codes->GetTypeDefine(entry->CodeType)))
                icon = type->UIIcon.Value();
        for (Host::Image* image : {AvailableSkinContentStrokeImg, AvailableSkinContentImg})
            if (image != nullptr) image->sprite = icon;
    }
    // Both skins are switched on every call, so a slot that changes state never shows the two
    // together.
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

// Works in two passes: first a slot is made for each anchor, then each slot gets its skin and its
// digit label. The second pass relies on the first having given every slot in mChipItems a
// non-null anchor.
void UICodeChipReaderPanel::OnCreated() {
    UIHeroInteraction::OnCreated();
    UIChipReaderPanelsParts::CloseOnClick(*this, CloseBtn);
    mChipItems.clear();
    for (UICodeChipReaderPanel_ChipItemAnchor* anchor : ItemsAnchors) {
        if (anchor == nullptr || ChipItemTemplate == nullptr) continue;
        // The copy becomes a sibling of the anchor, not its child; SetAnchorItem then places it on
        // the anchor.
        UICodeChipReaderPanel_ChipItem* slot = Host::Instantiate(*ChipItemTemplate, anchor->transform().parent(), false);
        // Activated explicitly, so the slot appears even if the template itself is kept inactive.
        slot->sceneObject().SetActive(true);
        slot->SetAnchorItem(anchor);
        // Completes the link in both directions: the slot already knows its anchor, and now the
        // anchor can give its slot.
        anchor->SetItem(slot);
        mChipItems.push_back(slot);
    }
    // The interface's own game: the reader is set only after the panel is made.
    GameContext& game = GameContext::Current();
    ProgressManager& progress = game.Progress();
    progress.GetCodeCombination();
    const DefaultTemplatesLinker* definitions = game.Definitions();
    const CodeChipsItemsDefines* codes = definitions != nullptr ? definitions->CodeChipsItemsDefines : nullptr;
    // The index ties three things together: slot i, label i and digit i of the code. Reordering
    // ItemsAnchors therefore changes which digit stands under which chip.
    for (std::size_t i = 0; i < mChipItems.size(); ++i) {
        UICodeChipReaderPanel_ChipItem* slot = mChipItems[i];
        // Every state other than NotFound counts as found, so a state added later would unlock the
        // slot unless it is handled here.
        const bool found = progress.GetStoryState(slot->ItemAnchor()->Id) != ProgressManager::CardState::NotFound;
        slot->UpdateSkin(found ? ChipItemSkin::Unlocked : ChipItemSkin::Locked, codes);
        // There may be fewer labels than slots; the extra slots simply go without text. For a
        // found slot at index 2 the label shows GetCodeDigitValue(2), for a missing one it shows
        // DefaultLabel.
        if (i < ItemsText.size() && ItemsText[i] != nullptr)
            ItemsText[i]->text = found ? std::to_string(progress.GetCodeDigitValue(static_cast<std::int32_t>(i)))
                                       : std::string(DefaultLabel);
    }
}

// The pause is lifted after the base call, because a pause caused by that call would otherwise
// stay in force.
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

void ItemSceneCamera::Declare(ClassTable& table) {
    table.Class<ItemSceneCamera>("ItemSceneCamera")
        .Field("Observer", &ItemSceneCamera::Observer)
        .Field("Camera", &ItemSceneCamera::Camera);
}

void ItemSceneLight::Declare(ClassTable& table) {
    table.Class<ItemSceneLight>("ItemSceneLight").Field("Light", &ItemSceneLight::Light);
}

void UIStoryChipReaderPanel_ChipItemAnchor::Declare(ClassTable& table) {
    table.Class<UIStoryChipReaderPanel_ChipItemAnchor, UIItem>("UIStoryChipReaderPanel_ChipItemAnchor")
        .Field("Id", &UIStoryChipReaderPanel_ChipItemAnchor::Id)
        .Field("Left", &UIStoryChipReaderPanel_ChipItemAnchor::Left)
        .Field("Right", &UIStoryChipReaderPanel_ChipItemAnchor::Right)
        .Field("Top", &UIStoryChipReaderPanel_ChipItemAnchor::Top)
        .Field("Bottom", &UIStoryChipReaderPanel_ChipItemAnchor::Bottom);
}

// As with the code panel's slot, the anchor must be set before UpdateSkin and before
// LinkNavigation, which both read it.
void UIStoryChipReaderPanel_ChipItem::SetAnchorItem(UIStoryChipReaderPanel_ChipItemAnchor* anchor) {
    mItemAnchor = anchor;
    if (anchor != nullptr) UIChipReaderPanelsParts::PlaceOn(RootTransform, *anchor);
}

// MarkSelected calls this on every slot at each change, so the early return keeps a pulse that is
// already running from being started again.
void UIStoryChipReaderPanel_ChipItem::Selected(bool selected) {
    if (selected == mSelected) return;
    mSelected = selected;
    SwitchSelectionPulse(selected, mSelectionEffectRoutine, UILevelSelector_LevelInfoItem::SelectionEffectColor,
                         UILevelSelector_LevelInfoItem::SelectionEffectInterval);
}

// Locked leaves the sprites untouched and only swaps the skins. Unlocked chooses two icons: the
// main one from the story's type and the content one from the story's own entry.
void UIStoryChipReaderPanel_ChipItem::UpdateSkin(ChipItemSkin skin, StoriesItemsDefines* stories) {
    mSkin = skin;
    if (skin == ChipItemSkin::Unlocked) {
        Host::Sprite* main = AvailableSkinDefaultMainIcon;
        Host::Sprite* content = AvailableSkinDefaultContentIcon;
        auto* entry = stories != nullptr && mItemAnchor != nullptr
                          ? const_cast<StoriesItemsDefines::ItemsDefineDesc*>(stories->TryGet(mItemAnchor->Id))
                          : nullptr;
        // The two defaults survive only when no entry is found. Once there is one, its values
        // replace both, and a missing type gives a null main icon.
        if (entry != nullptr) {
            auto* type = const_cast<StoriesItemsDefines::TypeDefineDesc*>(stories->GetTypeDefine(entry->StoryType));
            main = type != nullptr ? type->UIIcon.Value() : nullptr;
            content = entry->UIMiniIcon.Value();
        }
        if (AvailableSkinMainImg != nullptr) AvailableSkinMainImg->sprite = main;
        for (Host::Image* image : {AvailableSkinContentStrokeImg, AvailableSkinContentImg})
            if (image != nullptr) image->sprite = content;
    }
    UIChipReaderPanelsParts::SetShown(AvailableSkin, skin == ChipItemSkin::Unlocked);
    UIChipReaderPanelsParts::SetShown(NotFoundSkin, skin == ChipItemSkin::Locked);
}

void UIStoryChipReaderPanel_ChipItem::Declare(ClassTable& table) {
    table.Class<UIStoryChipReaderPanel_ChipItem, UIButton>("UIStoryChipReaderPanel_ChipItem")
        .Field("RootTransform", &UIStoryChipReaderPanel_ChipItem::RootTransform)
        .Field("NotFoundSkin", &UIStoryChipReaderPanel_ChipItem::NotFoundSkin)
        .Field("AvailableSkin", &UIStoryChipReaderPanel_ChipItem::AvailableSkin)
        .Field("AvailableSkinMainImg", &UIStoryChipReaderPanel_ChipItem::AvailableSkinMainImg)
        .Field("AvailableSkinContentStrokeImg", &UIStoryChipReaderPanel_ChipItem::AvailableSkinContentStrokeImg)
        .Field("AvailableSkinContentImg", &UIStoryChipReaderPanel_ChipItem::AvailableSkinContentImg)
        .Field("AvailableSkinDefaultMainIcon", &UIStoryChipReaderPanel_ChipItem::AvailableSkinDefaultMainIcon)
        .Field("AvailableSkinDefaultContentIcon", &UIStoryChipReaderPanel_ChipItem::AvailableSkinDefaultContentIcon);
}

// The anchors are gathered from beneath ChipsPanelRoot, not from a list, so a new anchor placed
// there gets a slot without further setup. Without the root or the template the panel has no
// slots, and the steps after the loop have nothing to link or dress.
void UIStoryChipReaderPanel::OnCreated() {
    UIHeroInteraction::OnCreated();
    UIChipReaderPanelsParts::CloseOnClick(*this, CloseBtn);
    mChipItems.clear();
    if (ChipsPanelRoot != nullptr && ChipItemTemplate != nullptr)
        for (auto* anchor : ChipsPanelRoot->sceneObject().GetComponentsInChildren<UIStoryChipReaderPanel_ChipItemAnchor>()) {
            auto* slot = Host::Instantiate(*ChipItemTemplate, anchor->transform().parent(), false);
            slot->sceneObject().SetActive(true);
            slot->SetAnchorItem(anchor);
            // The handler holds the slot itself, so Item_OnClick can reach the story through the
            // slot's anchor at the time of the click.
            slot->OnClick.Add([this, slot](UIControl*) { Item_OnClick(slot); });
            slot->ScrollRectOwner = ScrollRect;
            anchor->SetItem(slot);
            mChipItems.push_back(slot);
        }
    // Must wait until the loop is done: a link goes through the neighbouring anchor's Item(),
    // which is set only when that neighbour's slot has been made.
    LinkNavigation();
    if (ScrollRect != nullptr) ScrollRect->ResetContentFromEditorPosition();
    GameContext& game = GameContext::Current();
    for (UIStoryChipReaderPanel_ChipItem* slot : mChipItems) {
        const bool found =
            game.Progress().GetStoryState(slot->ItemAnchor()->Id) != ProgressManager::CardState::NotFound;
        slot->UpdateSkin(found ? ChipItemSkin::Unlocked : ChipItemSkin::Locked, game.Stories());
    }
}

// Turns the neighbours laid down between anchors into links between the slots standing on them. An
// anchor without a neighbour on some side, or whose neighbour has no slot, gives a null link
// there.
void UIStoryChipReaderPanel::LinkNavigation() {
    const auto itemOf = [](const UIStoryChipReaderPanel_ChipItemAnchor* anchor) -> UIControl* {
        return anchor != nullptr ? anchor->Item() : nullptr;
    };
    for (UIStoryChipReaderPanel_ChipItem* slot : mChipItems) {
        const UIStoryChipReaderPanel_ChipItemAnchor* anchor = slot->ItemAnchor();
        UINavigation& navigation = UIChipReaderPanelsParts::NavigationOf(*slot);
        navigation.Left = itemOf(anchor->Left);
        navigation.Right = itemOf(anchor->Right);
        navigation.Top = itemOf(anchor->Top);
        navigation.Bottom = itemOf(anchor->Bottom);
        // Slots at the upper and lower edges lead to the close button, so it can be reached
        // without a pointer. Left and Right get no such substitute and may stay null.
        if (navigation.Top == nullptr) navigation.Top = CloseBtn;
        if (navigation.Bottom == nullptr) navigation.Bottom = CloseBtn;
    }
    // A starting link only: once a slot is selected, OnSelectableChanged points the close button
    // at that slot instead.
    if (CloseBtn != nullptr && !mChipItems.empty()) UIChipReaderPanelsParts::NavigationOf(*CloseBtn).Bottom = mChipItems.front();
}

// The selected control can be something other than a slot, such as the close button, so it is
// looked up by pointer among the slots. The result is null when it is not one of them.
UIStoryChipReaderPanel_ChipItem* UIStoryChipReaderPanel::SelectedSlot() const {
    UIControl* selected = Selected();
    const auto found = std::find(mChipItems.begin(), mChipItems.end(), selected);
    return found != mChipItems.end() ? *found : nullptr;
}

// The scroll is smooth or not according to mSmoothScrollMode, which Show turns off while it makes
// the opening selection.
void UIStoryChipReaderPanel::ScrollTo(const UIStoryChipReaderPanel_ChipItem& slot) {
    const Host::RectTransform* target = slot.RectTransform();
    if (ScrollRect != nullptr && target != nullptr) ScrollRect->ScrollTo(*target, mSmoothScrollMode);
}

void UIStoryChipReaderPanel::OnSelectableChanged(UIControl*) {
    UIStoryChipReaderPanel_ChipItem* slot = SelectedSlot();
    // When the selection moves to the close button this returns early, and the button keeps its
    // links to the slot that was selected last.
    if (slot == nullptr) return;
    ScrollTo(*slot);
    if (CloseBtn == nullptr) return;
    UINavigation& close = UIChipReaderPanelsParts::NavigationOf(*CloseBtn);
    // Both directions lead back to the same slot, so leaving the close button upwards or downwards
    // returns the player to where they were.
    close.Top = slot;
    close.Bottom = slot;
}

// Brings the selected slot into view when the cursor becomes active; nothing is scrolled when it
// goes inactive or when no slot is selected.
void UIStoryChipReaderPanel::OnSelectionCursorActiveStateChanged() {
    if (!SelectionCursorActive()) return;
    if (const UIStoryChipReaderPanel_ChipItem* slot = SelectedSlot()) ScrollTo(*slot);
}

// Gives the first slot whose anchor carries the story, or null. The anchor is read unchecked,
// since OnCreated puts only slots with an anchor into the list.
UIStoryChipReaderPanel_ChipItem* UIStoryChipReaderPanel::SlotOf(const Nodus::GuidEx& story) const {
    for (UIStoryChipReaderPanel_ChipItem* slot : mChipItems)
        if (slot->ItemAnchor()->Id == story) return slot;
    return nullptr;
}

// Goes through all slots, so the old selection loses its pulse in the same pass that gives it to
// the new one. The story comes from the Controller, which has to be updated first.
void UIStoryChipReaderPanel::MarkSelected() {
    const Nodus::GuidEx selected = Controller != nullptr ? Controller->LastSelectedStory() : Nodus::GuidEx::Empty;
    for (UIStoryChipReaderPanel_ChipItem* slot : mChipItems) slot->Selected(slot->ItemAnchor()->Id == selected);
}

void UIStoryChipReaderPanel::Show(Host::Object* sender) {
    UIHeroInteraction::Show(sender);
    const Nodus::GuidEx selected = Controller != nullptr ? Controller->LastSelectedStory() : Nodus::GuidEx::Empty;
    // Smooth scrolling is off just around the selection, so a scroll set off by it goes to the
    // slot directly when the panel opens. Later moves are smooth again.
    mSmoothScrollMode = false;
    if (UIStoryChipReaderPanel_ChipItem* slot = SlotOf(selected)) ManualSelect(slot);
    mSmoothScrollMode = true;
    UIChipReaderPanelsParts::KeepTheLevelRunning();
    // Has to come before UpdateSelected, which shows a model only if mItemSceneBuilt is set and
    // which passes the new object to the camera made here.
    CreateItemSceneEnvironment();
    MarkSelected();
    UpdateSelected(selected);
}

void UIStoryChipReaderPanel::Item_OnClick(UIStoryChipReaderPanel_ChipItem* slot) {
    if (slot == nullptr || slot->ItemAnchor() == nullptr) return;
    const Nodus::GuidEx story = slot->ItemAnchor()->Id;
    // Stored before the calls below, because MarkSelected and UpdateSelected take the story from
    // the Controller and would otherwise work with the previous one.
    if (Controller != nullptr) Controller->ChangeLastSelectedStory(story);
    ManualSelect(slot);
    MarkSelected();
    UpdateSelected(story);
}

// Bricks and the viewed object are destroyed through the level, which is reached by way of
// Controller, so both steps run ahead of the base class's Hide.
void UIStoryChipReaderPanel::Hide() {
    DestroyItemSceneEnvironment();
    DestroyViewItem();
    UIHeroInteraction::Hide();
}

// Changes the story and its content from code; unlike a click it moves neither the selected
// control nor the pulse.
void UIStoryChipReaderPanel::SelectStory(const Nodus::GuidEx& story) {
    if (Controller != nullptr) Controller->ChangeLastSelectedStory(story);
    UpdateSelected(story);
}

// Fills the content area in one of three ways: the locked picture and text, the story's picture,
// or its model seen through the preview camera. The argument mainly tells whether there is a story
// at all; which one is drawn comes from the Controller, and the argument serves for that only
// without a Controller.
void UIStoryChipReaderPanel::UpdateSelected(const Nodus::GuidEx& story) {
    GameContext& game = GameContext::Current();
    const Nodus::GuidEx selected = Controller != nullptr ? Controller->LastSelectedStory() : story;
    if (story == Nodus::GuidEx::Empty ||
        game.Progress().GetStoryState(selected) == ProgressManager::CardState::NotFound) {
        if (ChipContentRawImage != nullptr) ChipContentRawImage->sceneObject().SetActive(false);
        if (ChipContentImage != nullptr) {
            ChipContentImage->sceneObject().SetActive(true);
            ChipContentImage->sprite = LockedStoryContentImage;
        }
        if (ChipContentText != nullptr) ChipContentText->SetText(LockedStoryContentTextId);
        return;
    }
    StoriesItemsDefines* stories = game.Stories();
    auto* entry = stories != nullptr ? const_cast<StoriesItemsDefines::ItemsDefineDesc*>(stories->TryGet(selected)) : nullptr;
    // A story that counts as found but has no catalogue entry leaves the content area as it was.
    if (entry == nullptr) return;
    // The picture is set even if the model is about to cover it, so it is ready when the model or
    // the scene is missing.
    if (ChipContentImage != nullptr) ChipContentImage->sprite = entry->Image.Value();
    if (ChipContentText != nullptr) ChipContentText->SetText(entry->Id);

    // A preview may have changed the camera's mode, offset or tilt; the reset keeps that from
    // carrying over to the next story.
    if (mItemSceneCameraInstance != nullptr && mItemSceneCameraInstance->Observer != nullptr)
        mItemSceneCameraInstance->Observer->ResetToDefault();
    // Stopped before the object is destroyed, because the routine was started from a component on
    // that object.
    StopRoutine(mPreviewItemRoutine);
    DestroyViewItem();
    Host::SceneObject* model = entry->Model.Value();
    // Without a preview scene (a level the catalogue lacks) the picture stands in for the model.
    if (model == nullptr || !mItemSceneBuilt) {
        if (ChipContentImage != nullptr) ChipContentImage->sceneObject().SetActive(true);
        if (!mItemSceneBuilt && ChipContentRawImage != nullptr) ChipContentRawImage->sceneObject().SetActive(false);
        return;
    }
    // Picture and camera view take turns: the one is hidden whenever the other is brought up for a
    // model.
    if (ChipContentRawImage != nullptr) ChipContentRawImage->sceneObject().SetActive(true);
    if (ChipContentImage != nullptr) ChipContentImage->sceneObject().SetActive(false);
    CreateViewItem(model);
}

// Builds a closed frame of bricks beyond the level's upper right corner, then adds a camera and a
// light. Without a level, or with a level that has no catalogue entry, it returns early and
// mItemSceneBuilt stays false, which makes UpdateSelected fall back to pictures.
void UIStoryChipReaderPanel::CreateItemSceneEnvironment() {
    Gameplay::Level* level = Controller != nullptr ? Controller->Level() : nullptr;
    if (level == nullptr) return;
    const LevelDefineDesc* entry = GameContext::Current().Progress().FindLevelDefine(level->Id());
    if (entry == nullptr) {
        Host::LogWarning("The story reader's level is not in the level catalogue; its cards show their pictures.");
        return;
    }
    const Host::RectInt& area = entry->Bounds;
    // Taking the larger of the two edges finds the far side whichever way round the rectangle is
    // given. With edges at 0 and 40 and a padding of 10, say, the scene's origin lies at 50,
    // outside the level's own area.
    mItemSceneOffset = {std::max(area.x, area.xMax()) + mItemScenePadding.X,
                        std::max(area.y, area.yMax()) + mItemScenePadding.Y};
    const Host::RectInt& box = mItemSceneBounds;
    const std::int32_t left = std::min(box.x, box.xMax());
    const std::int32_t right = std::max(box.x, box.xMax());
    const std::int32_t bottom = std::min(box.y, box.yMax());
    const std::int32_t top = std::max(box.y, box.yMax());
    for (std::int32_t i = left; i <= right; ++i)
        for (std::int32_t j = bottom; j <= top; ++j) {
            // Only the border is built, and both ends of each range belong to it. A box from 0 to
            // 4 by 0 to 3 has 20 cells, of which the 6 inner ones are skipped and 14 get a brick.
            if (i != left && i != right && j != bottom && j != top) continue;
            if (Brick == nullptr) continue;
            LevelObjects::Models::Common::PositionedData data;
            data.SetLevel(level);
            data.SetPosition({static_cast<float>(i + mItemSceneOffset.X), static_cast<float>(j + mItemSceneOffset.Y)});
            // Only bricks that were really created are recorded, since DestroyItemSceneEnvironment
            // hands each entry back to the level.
            if (Model* brick = level->CreateObjectNow(Brick, data)) mItemSceneEnvironmentObjects.push_back(brick);
        }
    if (ItemSceneCameraTemplate != nullptr) {
        mItemSceneCameraInstance = Host::Instantiate(*ItemSceneCameraTemplate);
        mItemSceneCameraInstance->sceneObject().SetActive(true);
        if (Host::Camera* camera = mItemSceneCameraInstance->Camera) {
            // The camera draws into the texture instead of onto the screen, so the level's own
            // view is not covered.
            camera->targetTexture = SceneItemTexture;
            camera->backgroundColor = mBackgroundColor;
            // The mask has a single bit set, the one for the layer that CreateViewItem moves the
            // object to. Anything on another layer stays out of the picture.
            camera->cullingMask = 1 << CMDefines::ScenesForUI;
        }
    }
    if (ItemSceneLightTemplate != nullptr) {
        mItemSceneLightInstance = Host::Instantiate(*ItemSceneLightTemplate);
        mItemSceneLightInstance->sceneObject().SetActive(true);
    }
    // Set last, so the flag is true only after the offset, which CreateViewItem needs, has been
    // worked out.
    mItemSceneBuilt = true;
}

// The camera and the light were instantiated directly and are destroyed directly, while the bricks
// go back through the level that created them. Pointers, list and flag are cleared, so a repeated
// call does nothing and the next Show starts afresh.
void UIStoryChipReaderPanel::DestroyItemSceneEnvironment() {
    if (mItemSceneCameraInstance != nullptr) Host::Destroy(&mItemSceneCameraInstance->sceneObject());
    if (mItemSceneLightInstance != nullptr) Host::Destroy(&mItemSceneLightInstance->sceneObject());
    mItemSceneCameraInstance = nullptr;
    mItemSceneLightInstance = nullptr;
    Gameplay::Level* level = Controller != nullptr ? Controller->Level() : nullptr;
    if (level != nullptr)
        for (Model* brick : mItemSceneEnvironmentObjects) level->DestroyObject(brick);
    mItemSceneEnvironmentObjects.clear();
    mItemSceneBuilt = false;
}

void UIStoryChipReaderPanel::CreateViewItem(const Host::SceneObject* itemTemplate) {
    Gameplay::Level* level = Controller != nullptr ? Controller->Level() : nullptr;
    if (itemTemplate == nullptr || level == nullptr) return;
    LevelObjects::Models::Common::PositionedData data;
    data.SetLevel(level);
    // The item's padding is counted from the scene's origin, not from the level's: an origin of 50
    // and a padding of 3 would put the object at 53.
    data.SetPosition({static_cast<float>(mItemSceneOffset.X + mItemPadding.X),
                      static_cast<float>(mItemSceneOffset.Y + mItemPadding.Y)});
    mItemObject = level->CreateObjectNow(itemTemplate, data);
    if (mItemObject == nullptr) return;
    // The object arrives on its own layers and would be invisible to the preview camera until it
    // is moved.
    UIChipReaderPanelsParts::MoveToLayer(mItemObject->sceneObject(), CMDefines::ScenesForUI);
    // The observer does nothing each frame while it has no target, so this assignment is what sets
    // the camera following.
    if (mItemSceneCameraInstance != nullptr && mItemSceneCameraInstance->Observer != nullptr)
        mItemSceneCameraInstance->Observer->Target = &mItemObject->transform();
    // Objects with this component run their own preview and receive the panel for it. The
    // routine's handle is kept so that UpdateSelected can stop it before the next story; other
    // objects just stand still.
    if (auto* previewed = mItemObject->sceneObject().GetComponent<LevelObjects::Models::Static::IPreviewModelMode>())
        mPreviewItemRoutine = StartRoutine(previewed->Preview(*this));
}

// The pointer is cleared whether or not there was a level to destroy the object through, so
// calling this again, as Hide may after UpdateSelected, has no further effect.
void UIStoryChipReaderPanel::DestroyViewItem() {
    Gameplay::Level* level = Controller != nullptr ? Controller->Level() : nullptr;
    if (mItemObject != nullptr && level != nullptr) level->DestroyObject(mItemObject);
    mItemObject = nullptr;
}

// Lasts until the next story is shown, when UpdateSelected resets the observer to no swing.
// Without a camera the call is ignored.
void UIStoryChipReaderPanel::SetCameraRotationMode(PreviewCameraMode mode) {
    if (mItemSceneCameraInstance != nullptr && mItemSceneCameraInstance->Observer != nullptr)
        mItemSceneCameraInstance->Observer->SetMode(mode);
}

void UIStoryChipReaderPanel::SetCustomCameraPose(float verticalOffset, float horizontalOffset, float lookAngle) {
    if (mItemSceneCameraInstance == nullptr || mItemSceneCameraInstance->Observer == nullptr) return;
    ItemCameraObserver& observer = *mItemSceneCameraInstance->Observer;
    observer.Offset.x = horizontalOffset;
    observer.Offset.y = verticalOffset;
    observer.AdditionalRotation.x = lookAngle;
    observer.AdditionalRotation.y = 0.0f;
}

// The value is used as it is, sign included: the default depth of -1.4 sets the camera back from
// the target, and a positive one would put it on the other side.
void UIStoryChipReaderPanel::SetCustomCameraDepth(float depth) {
    if (mItemSceneCameraInstance != nullptr && mItemSceneCameraInstance->Observer != nullptr)
        mItemSceneCameraInstance->Observer->Offset.z = depth;
}

// Lists only what the template supplies. State made while the panel runs, such as mItemObject or
// the scene instances, is kept out of the table.
void UIStoryChipReaderPanel::Declare(ClassTable& table) {
    table.Class<UIStoryChipReaderPanel, UIHeroInteraction>("UIStoryChipReaderPanel")
        .Field("CloseBtn", &UIStoryChipReaderPanel::CloseBtn)
        .Field("ScrollRect", &UIStoryChipReaderPanel::ScrollRect)
        .Field("ChipsPanelRoot", &UIStoryChipReaderPanel::ChipsPanelRoot)
        .Field("ChipItemTemplate", &UIStoryChipReaderPanel::ChipItemTemplate)
        .Field("ChipContentImage", &UIStoryChipReaderPanel::ChipContentImage)
        .Field("ChipContentRawImage", &UIStoryChipReaderPanel::ChipContentRawImage)
        .Field("ChipContentText", &UIStoryChipReaderPanel::ChipContentText)
        .Field("LockedStoryContentImage", &UIStoryChipReaderPanel::LockedStoryContentImage)
        .Field("LockedStoryContentTextId", &UIStoryChipReaderPanel::LockedStoryContentTextId)
        .Field("SceneItemTexture", &UIStoryChipReaderPanel::SceneItemTexture)
        .Field("Brick", &UIStoryChipReaderPanel::Brick)
        .Field("ItemSceneCameraTemplate", &UIStoryChipReaderPanel::ItemSceneCameraTemplate)
        .Field("ItemSceneLightTemplate", &UIStoryChipReaderPanel::ItemSceneLightTemplate);
}

} // namespace Assets::Scripts::Core::UI
