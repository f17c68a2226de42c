#include "game/core/ui/levelselect/UILevelSelectorPanel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/definitions/LevelDefineDesc.h"
#include "game/core/storage/UserLevelInfo.h"
#include "game/core/ui/levelselect/LevelPreviewGenerator.h"
#include "host/content/ClassTableFields.h"
#include "host/ui/Image.h"

#include <cmath>
#include <cstdlib>
#include "game/core/ui/UIController.h"
#include "game/core/ui/UIPart.h"
#include "game/core/ui/game/UIGamePanel.h"
#include "game/core/ui/game/UILevelPart.h"

namespace Assets::Scripts::Core::UI {
namespace UILevelSelectorPanelMask {

std::int64_t Side(std::int32_t length) {
    return std::llabs(static_cast<std::int64_t>(length));
}

// A side of a preview sprite's picture in texels, at least one.
std::int32_t TexelSide(int textureSide, float rectSide) {
    if (textureSide > 0) return textureSide;
    return rectSide >= 1.0f && rectSide <= static_cast<float>(Host::Texture2D::MaxSize)
               ? static_cast<std::int32_t>(std::lround(rectSide))
               : 1;
}

} // namespace UILevelSelectorPanelMask

void UILevelSelectorPanel::ShowPreviewTerraIncognita(const LevelDefineDesc& levelDesc,
                                                     const Storage::UserLevelInfo* record,
                                                     const Host::Sprite* previewIcon) {
    using namespace UILevelSelectorPanelMask;
    Nodus::Vector2i size = DefaultMaskTextureSize;
    const std::vector<bool>* flags = nullptr;
    if (previewIcon != nullptr) {
        const std::int64_t width = Side(levelDesc.Bounds.width);
        const std::int64_t height = Side(levelDesc.Bounds.height);
        if (record != nullptr && width <= Host::Texture2D::MaxSize && height <= Host::Texture2D::MaxSize &&
            static_cast<std::int64_t>(record->Visibility.size()) == width * height && width * height > 0) {
            size = {static_cast<std::int32_t>(width), static_cast<std::int32_t>(height)};
            flags = &record->Visibility;
        } else {
            const Host::Texture* texture = previewIcon->texture;
            size = {TexelSide(texture != nullptr ? texture->width() : 0, previewIcon->rect.width),
                    TexelSide(texture != nullptr ? texture->height() : 0, previewIcon->rect.height)};
        }
    }

    mLevelMaskSprite.reset();
    mLevelMaskTexture = std::make_unique<Host::Texture2D>(size.X, size.Y);
    Host::Texture2D& texture = *mLevelMaskTexture;
    for (std::int32_t x = 0; x < size.X; ++x)
        for (std::int32_t y = 0; y < size.Y; ++y) {
            const std::size_t index = static_cast<std::size_t>(x) * static_cast<std::size_t>(size.Y) +
                                      static_cast<std::size_t>(y);
            const bool explored = flags != nullptr && (*flags)[index];
            texture.SetPixel(x, y, explored ? LevelPreviewGenerator::BackgroundColor : LevelPreviewGenerator::OpaqueColor);
        }
    if (LevelPreviewGenerator::Instance().EnableFrame)
        LevelPreviewGenerator::SetFrame(texture, size, LevelPreviewGenerator::OpaqueColor);
    texture.Apply();
    texture.filterMode = Host::FilterMode::Bilinear;
    texture.wrapMode = Host::TextureWrapMode::Clamp;
    mLevelMaskSprite = Host::Sprite::Create(
        &texture, Host::Rect(0.0f, 0.0f, static_cast<float>(size.X), static_cast<float>(size.Y)), {0.5f, 0.5f});
    if (TerraIncognitaImg != nullptr) TerraIncognitaImg->sprite = mLevelMaskSprite.get();
}

void UILevelSelectorPanel::Hide() {
    if (TerraIncognitaImg != nullptr && TerraIncognitaImg->sprite == mLevelMaskSprite.get())
        TerraIncognitaImg->sprite = nullptr;
    mLevelMaskSprite.reset();
    mLevelMaskTexture.reset();
    UIHeroInteraction::Hide();
}

void UILevelSelectorPanel::SelectLevelBtn_OnClick() {
    UILevelPart* part = LevelPart();
    if (part != nullptr && part->GamePanel != nullptr) part->GamePanel->LockInput(true);
    OnPlayBtnPressed.Raise();
    UIController* controller = Owner != nullptr ? Owner->Controller : nullptr;
    if (controller == nullptr) return;
    // Back to the play screen, which runs the level again; alone in the stack the panel only goes.
    if (controller->Top() == this && controller->Panels().size() > 1)
        controller->ReturnToPreviousPanel(this);
    else
        controller->Hide(this);
}

void UILevelSelectorPanel::Declare(ClassTable& table) {
    table.Class<UILevelSelectorPanel, UIHeroInteraction>("UILevelSelectorPanel")
        .Field("TerraIncognitaImg", &UILevelSelectorPanel::TerraIncognitaImg);
}

} // namespace Assets::Scripts::Core::UI
