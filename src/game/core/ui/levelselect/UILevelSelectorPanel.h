#pragma once

#include "game/core/ui/UIHeroInteraction.h"
#include "host/render/Sprite.h"
#include "host/render/Texture2D.h"
#include "nodus/base/Event.h"
#include "nodus/base/Vector2i.h"

#include <memory>

namespace Host {
class Image;
}

namespace Assets::Scripts::Core {
struct LevelDefineDesc;
}

namespace Assets::Scripts::Core::Storage {
class UserLevelInfo;
}

namespace Assets::Scripts::LevelObjects::Models::Static::Interactive {
class LevelSelectorModel;
}

namespace Assets::Scripts::Core::UI {

// The hub terminal's panel, lent to the hero while it picks a level. The level map and its items come with
// the hub's screens; the play button raises OnPlayBtnPressed and returns to the previous panel.
class UILevelSelectorPanel : public UIHeroInteraction, public virtual Gameplay::ILevelSelectorPanel {
public:
    // The mask of a level without a preview.
    static constexpr Nodus::Vector2i DefaultMaskTextureSize{3, 3};

    Nodus::Event<> OnPlayBtnPressed;

    // Covers the unexplored part of the level's preview.
    Host::Image* TerraIncognitaImg = nullptr;

    // Set by the terminal when it makes the panel.
    LevelObjects::Models::Static::Interactive::LevelSelectorModel* Selector = nullptr;

    void SetSelector(LevelObjects::Models::Static::Interactive::LevelSelectorModel* selector) override {
        Selector = selector;
    }
    Nodus::Event<>& PlayEvent() override { return OnPlayBtnPressed; }

    void SelectLevelBtn_OnClick();

    // Builds the level's unexplored-area mask, one texel per cell, into TerraIncognitaImg. A record whose
    // flags do not fit the catalogue bounds reads as never explored.
    void ShowPreviewTerraIncognita(const LevelDefineDesc& levelDesc, const Storage::UserLevelInfo* record,
                                   const Host::Sprite* previewIcon);
    const Host::Texture2D* LevelMaskTexture() const { return mLevelMaskTexture.get(); }

    // Drops the mask, then the base hide.
    void Hide() override;

    static void Declare(ClassTable& table);

private:
    std::unique_ptr<Host::Texture2D> mLevelMaskTexture;
    std::unique_ptr<Host::Sprite> mLevelMaskSprite;
};

} // namespace Assets::Scripts::Core::UI
