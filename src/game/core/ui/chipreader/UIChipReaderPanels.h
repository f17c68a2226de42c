#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/ui/UIHeroInteraction.h"
#include "game/core/ui/common/UIButton.h"
#include "game/core/ui/levelselect/UIItem.h"
#include "game/levelobjects/models/static/previews/IPreviewScene.h"
#include "host/core/Color.h"
#include "host/core/RectInt.h"
#include "host/core/Routine.h"
#include "nodus/base/GuidEx.h"
#include "nodus/base/Vector2i.h"

#include <cstdint>
#include <vector>

namespace Host {
class Camera;
class Image;
class Light;
class RawImage;
class RectTransform;
class RenderTexture;
class Sprite;
class Text;
} // namespace Host

namespace Assets::Scripts::LevelObjects::Models::Common {
class Model;
}

namespace Assets::Scripts::Core {
class CodeChipsItemsDefines;
class StoriesItemsDefines;
} // namespace Assets::Scripts::Core

namespace Assets::Scripts::LevelObjects::Models::Static::Interactive {
class CodeChipReaderModel;
class StoryChipReaderModel;
} // namespace Assets::Scripts::LevelObjects::Models::Static::Interactive

namespace Assets::Scripts::Core::UI {

class ItemCameraObserver;
class ScrollRectExtended;
class UIButton;
class UICodeChipReaderPanel_ChipItem;
class UIStaticTextLocalizator;

// The story reader's preview camera: the rig that follows the preview object and the camera on it.
class ItemSceneCamera : public Host::SceneComponent {
public:
    ItemCameraObserver* Observer = nullptr;
    Host::Camera* Camera = nullptr;

    static void Declare(ClassTable& table);
};

// The light of the story reader's preview.
class ItemSceneLight : public Host::SceneComponent {
public:
    Host::Light* Light = nullptr;

    static void Declare(ClassTable& table);
};

enum class ChipItemSkin : std::int32_t { Locked = 0, Unlocked = 1 };

// Where the code reader puts the slot of one code card.
class UICodeChipReaderPanel_ChipItemAnchor : public UIItem {
public:
    // The code card's key.
    Nodus::GuidEx Id;

    UICodeChipReaderPanel_ChipItem* Item() const { return mItem; }
    void SetItem(UICodeChipReaderPanel_ChipItem* item) { mItem = item; }

    static void Declare(ClassTable& table);

private:
    UICodeChipReaderPanel_ChipItem* mItem = nullptr;
};

// One code card's slot: the card's icon once found, a locked look until then.
class UICodeChipReaderPanel_ChipItem : public Host::SceneComponent {
public:
    // Template-set.
    Host::RectTransform* RootTransform = nullptr;
    Host::RectTransform* NotFoundSkin = nullptr;
    Host::RectTransform* AvailableSkin = nullptr;
    Host::Image* AvailableSkinContentStrokeImg = nullptr;
    Host::Image* AvailableSkinContentImg = nullptr;
    Host::Sprite* AvailableSkinDefaultMainIcon = nullptr;
    Host::Sprite* AvailableSkinDefaultContentIcon = nullptr;

    ChipItemSkin Skin() const { return mSkin; }
    UICodeChipReaderPanel_ChipItemAnchor* ItemAnchor() const { return mItemAnchor; }
    // Moves the slot onto the anchor.
    void SetAnchorItem(UICodeChipReaderPanel_ChipItemAnchor* anchor);
    // Unlocked shows the icon of the card's kind from the catalogue, or the default icon for a card it lacks.
    void UpdateSkin(ChipItemSkin skin, const CodeChipsItemsDefines* codes);

    static void Declare(ClassTable& table);

private:
    ChipItemSkin mSkin = ChipItemSkin::Locked;
    UICodeChipReaderPanel_ChipItemAnchor* mItemAnchor = nullptr;
};

// The panels the card readers lend the hero while it reads. Each is made anew at every use, after the cards
// were inserted, and reads the progress once, when it is made; the close button returns to the previous
// panel, which ends the reading. The level keeps running behind them.
class UICodeChipReaderPanel : public UIHeroInteraction, public virtual Gameplay::ICodeChipReaderPanel {
public:
    static constexpr const char* DefaultLabel = "-";

    // Template-set.
    UIButton* CloseBtn = nullptr;
    UICodeChipReaderPanel_ChipItem* ChipItemTemplate = nullptr;
    // In digit order: the first anchor's card reveals the units.
    std::vector<UICodeChipReaderPanel_ChipItemAnchor*> ItemsAnchors;
    // One per anchor, in the same order.
    std::vector<Host::Text*> ItemsText;
    // Set by the reader when it lends the panel.
    LevelObjects::Models::Static::Interactive::CodeChipReaderModel* Controller = nullptr;

    const std::vector<UICodeChipReaderPanel_ChipItem*>& ChipItems() const { return mChipItems; }

    void SetController(LevelObjects::Models::Static::Interactive::CodeChipReaderModel* reader) override {
        Controller = reader;
    }

    void Show(Host::Object* sender) override;

    static void Declare(ClassTable& table);

protected:
    void OnCreated() override;

private:
    std::vector<UICodeChipReaderPanel_ChipItem*> mChipItems;
};

class UIStoryChipReaderPanel_ChipItem;

// Where the story reader puts the slot of one story card, with the anchors beside it for the cursor.
class UIStoryChipReaderPanel_ChipItemAnchor : public UIItem {
public:
    // The story card's key.
    Nodus::GuidEx Id;
    UIStoryChipReaderPanel_ChipItemAnchor* Left = nullptr;
    UIStoryChipReaderPanel_ChipItemAnchor* Right = nullptr;
    UIStoryChipReaderPanel_ChipItemAnchor* Top = nullptr;
    UIStoryChipReaderPanel_ChipItemAnchor* Bottom = nullptr;

    UIStoryChipReaderPanel_ChipItem* Item() const { return mItem; }
    void SetItem(UIStoryChipReaderPanel_ChipItem* item) { mItem = item; }

    static void Declare(ClassTable& table);

private:
    UIStoryChipReaderPanel_ChipItem* mItem = nullptr;
};

// One story card's slot, a button: the icon of the card's kind and its small picture once found, a locked
// look until then.
class UIStoryChipReaderPanel_ChipItem : public UIButton {
public:
    // Template-set.
    Host::RectTransform* RootTransform = nullptr;
    Host::RectTransform* NotFoundSkin = nullptr;
    Host::RectTransform* AvailableSkin = nullptr;
    Host::Image* AvailableSkinMainImg = nullptr;
    Host::Image* AvailableSkinContentStrokeImg = nullptr;
    Host::Image* AvailableSkinContentImg = nullptr;
    Host::Sprite* AvailableSkinDefaultMainIcon = nullptr;
    Host::Sprite* AvailableSkinDefaultContentIcon = nullptr;

    ChipItemSkin Skin() const { return mSkin; }
    UIStoryChipReaderPanel_ChipItemAnchor* ItemAnchor() const { return mItemAnchor; }
    bool Selected() const { return mSelected; }
    // Selected, it pulses as the level map's buttons do.
    void Selected(bool selected);
    void SetAnchorItem(UIStoryChipReaderPanel_ChipItemAnchor* anchor);
    // Unlocked: the catalogue's icons of the card, or the defaults for a card it lacks.
    void UpdateSkin(ChipItemSkin skin, StoriesItemsDefines* stories);

    static void Declare(ClassTable& table);

private:
    bool mSelected = false;
    Host::RoutineHandle mSelectionEffectRoutine;
    ChipItemSkin mSkin = ChipItemSkin::Locked;
    UIStoryChipReaderPanel_ChipItemAnchor* mItemAnchor = nullptr;
};

// The story reader's panel: the selected card's picture and text, or, for a card whose subject has a model, a
// live view of it. The view is a real level object made beside the level's area inside an outline of bricks,
// on the interface's preview layer, filmed by its own camera into a texture; the panel owns that scene from
// Show to Hide.
class UIStoryChipReaderPanel : public UIHeroInteraction,
                               public virtual Gameplay::IStoryChipReaderPanel,
                               public virtual LevelObjects::Models::Static::IPreviewScene {
public:
    using Model = LevelObjects::Models::Common::Model;
    using PreviewCameraMode = LevelObjects::Models::Static::PreviewCameraMode;

    // Template-set.
    UIButton* CloseBtn = nullptr;
    // The slots are dragged with it, and it brings the selected slot into view.
    ScrollRectExtended* ScrollRect = nullptr;
    // The slots' anchors lie under it.
    Host::RectTransform* ChipsPanelRoot = nullptr;
    UIStoryChipReaderPanel_ChipItem* ChipItemTemplate = nullptr;
    Host::Image* ChipContentImage = nullptr;
    Host::RawImage* ChipContentRawImage = nullptr;
    UIStaticTextLocalizator* ChipContentText = nullptr;
    Host::Sprite* LockedStoryContentImage = nullptr;
    Nodus::GuidEx LockedStoryContentTextId;
    Host::RenderTexture* SceneItemTexture = nullptr;
    Host::SceneObject* Brick = nullptr;
    ItemSceneCamera* ItemSceneCameraTemplate = nullptr;
    ItemSceneLight* ItemSceneLightTemplate = nullptr;
    // Set by the reader when it lends the panel.
    LevelObjects::Models::Static::Interactive::StoryChipReaderModel* Controller = nullptr;

    void SetController(LevelObjects::Models::Static::Interactive::StoryChipReaderModel* reader) override {
        Controller = reader;
    }

    // Lifts the pause, builds the preview scene and shows the reader's last selected card.
    void Show(Host::Object* sender) override;
    // Takes the preview scene down first.
    void Hide() override;
    // The player chose the card: remembered by the reader and in progress, then shown (locked when not found).
    void SelectStory(const Nodus::GuidEx& story);
    // The slot's card chosen: selected, marked and shown.
    void Item_OnClick(UIStoryChipReaderPanel_ChipItem* slot);
    const std::vector<UIStoryChipReaderPanel_ChipItem*>& ChipItems() const { return mChipItems; }
    // Shows the card, or the locked content for none or a card not found.
    void UpdateSelected(const Nodus::GuidEx& story);

    void SetCameraRotationMode(PreviewCameraMode mode) override;
    void SetCustomCameraPose(float verticalOffset, float horizontalOffset, float lookAngle) override;
    void SetCustomCameraDepth(float depth) override;

    const std::vector<Model*>& ItemSceneEnvironmentObjects() const { return mItemSceneEnvironmentObjects; }
    Model* ItemObject() const { return mItemObject; }
    ItemSceneCamera* ItemSceneCameraInstance() const { return mItemSceneCameraInstance; }
    ItemSceneLight* ItemSceneLightInstance() const { return mItemSceneLightInstance; }
    const Nodus::Vector2i& ItemSceneOffset() const { return mItemSceneOffset; }

    static void Declare(ClassTable& table);

protected:
    void OnCreated() override;
    // A slot selected is scrolled to and becomes both neighbours of the close button, so the cursor comes
    // back to it.
    void OnSelectableChanged(UIControl* old) override;
    // The cursor shown again brings its slot into view.
    void OnSelectionCursorActiveStateChanged() override;

private:
    void LinkNavigation();
    // Each slot marked exactly when its card is the reader's selection.
    void MarkSelected();
    UIStoryChipReaderPanel_ChipItem* SlotOf(const Nodus::GuidEx& story) const;
    // The selected control when it is a slot.
    UIStoryChipReaderPanel_ChipItem* SelectedSlot() const;
    void ScrollTo(const UIStoryChipReaderPanel_ChipItem& slot);
    void CreateItemSceneEnvironment();
    void DestroyItemSceneEnvironment();
    void CreateViewItem(const Host::SceneObject* itemTemplate);
    void DestroyViewItem();

    std::vector<UIStoryChipReaderPanel_ChipItem*> mChipItems;
    // The selection Show makes jumps; later ones glide.
    bool mSmoothScrollMode = false;
    Host::RoutineHandle mPreviewItemRoutine;
    std::vector<Model*> mItemSceneEnvironmentObjects;
    Model* mItemObject = nullptr;
    ItemSceneCamera* mItemSceneCameraInstance = nullptr;
    ItemSceneLight* mItemSceneLightInstance = nullptr;
    // Only in a level of the catalogue: elsewhere it could not be kept out of the level's area.
    bool mItemSceneBuilt = false;
    Nodus::Vector2i mItemSceneOffset{0, 0};
    Nodus::Vector2i mItemScenePadding{2, 2};
    Nodus::Vector2i mItemPadding{2, 1};
    Host::RectInt mItemSceneBounds{0, 0, 7, 3};
    Host::Color mBackgroundColor{26.0f / 255.0f, 26.0f / 255.0f, 26.0f / 255.0f, 1.0f};
};

} // namespace Assets::Scripts::Core::UI
