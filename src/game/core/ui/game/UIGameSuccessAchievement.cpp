/*
 * Switches one results icon between its unknown and open looks by toggling and tinting three
 * images; SetIcon and SetSkin are independent and can be called in either order.
 */
#include "game/core/ui/game/UIGameSuccessAchievement.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"
#include "host/core/SceneObject.h"
#include "host/ui/Image.h"

namespace Assets::Scripts::Core::UI {

namespace UIGameSuccessAchievementLook {
// A null image is passed over, so a template may leave any of the three unset.
void Show(Host::Image* image, bool shown) {
    if (image != nullptr) image->sceneObject().SetActive(shown);
}
} // namespace UIGameSuccessAchievementLook

void UIGameSuccessPanel_Achievement::SetIcon(Host::Sprite* icon) {
    if (IconImg != nullptr) IconImg->sprite = icon;
    if (StrokeIconImg != nullptr) StrokeIconImg->sprite = icon;
}

// Open shows the icon alone in its open colour; Unknown adds the outline and the unknown mark and
// uses the other colour. All parts are set on every call, so the previous skin does not matter.
void UIGameSuccessPanel_Achievement::SetSkin(Skin skin) {
    const bool open = skin == Skin::Open;
    UIGameSuccessAchievementLook::Show(StrokeIconImg, !open);
    UIGameSuccessAchievementLook::Show(IconImg, true);
    if (IconImg != nullptr) IconImg->color = open ? OpenIconImgColor : UnknownIconImgColor;
    UIGameSuccessAchievementLook::Show(UnknownIconImg, !open);
}

void UIGameSuccessPanel_Achievement::Declare(ClassTable& table) {
    table.Class<UIGameSuccessPanel_Achievement>("UIGameSuccessPanel_Achievement")
        .Field("StrokeIconImg", &UIGameSuccessPanel_Achievement::StrokeIconImg)
        .Field("IconImg", &UIGameSuccessPanel_Achievement::IconImg)
        .Field("UnknownIconImg", &UIGameSuccessPanel_Achievement::UnknownIconImg)
        .Field("UnknownIconImgColor", &UIGameSuccessPanel_Achievement::UnknownIconImgColor)
        .Field("OpenIconImgColor", &UIGameSuccessPanel_Achievement::OpenIconImgColor);
}

} // namespace Assets::Scripts::Core::UI
