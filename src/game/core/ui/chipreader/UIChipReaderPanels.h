#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/ui/UIHeroInteraction.h"
#include "game/core/ui/levelselect/UIItem.h"
#include "nodus/base/GuidEx.h"

#include <cstdint>
#include <vector>

namespace Host {
class Image;
class RectTransform;
class Sprite;
class Text;
} // namespace Host

namespace Assets::Scripts::Core {
class CodeChipsItemsDefines;
}

namespace Assets::Scripts::LevelObjects::Models::Static::Interactive {
class CodeChipReaderModel;
class StoryChipReaderModel;
} // namespace Assets::Scripts::LevelObjects::Models::Static::Interactive

namespace Assets::Scripts::Core::UI {

class UIButton;
class UICodeChipReaderPanel_ChipItem;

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

class UIStoryChipReaderPanel : public UIHeroInteraction, public virtual Gameplay::IStoryChipReaderPanel {
public:
    // Template-set.
    UIButton* CloseBtn = nullptr;
    // Set by the reader when it lends the panel.
    LevelObjects::Models::Static::Interactive::StoryChipReaderModel* Controller = nullptr;

    void SetController(LevelObjects::Models::Static::Interactive::StoryChipReaderModel* reader) override {
        Controller = reader;
    }

    void Show(Host::Object* sender) override;

    static void Declare(ClassTable& table);

protected:
    void OnCreated() override;
};

} // namespace Assets::Scripts::Core::UI
