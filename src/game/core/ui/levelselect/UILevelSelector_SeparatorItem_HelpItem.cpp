/*
 * Decides whether a gate's helper character is visible and starts its idle clip when it is
 * enabled. The active flag and the quest state arrive through separate setters, and both end in
 * UpdateState, so the callers may set them in either order.
 */
#include "game/core/ui/levelselect/UILevelSelector_SeparatorItem_HelpItem.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ui/common/UIAnimationPlayer.h"
#include "host/animation/AnimationClip.h"
#include "host/content/ClassTableFields.h"
#include "host/core/SceneObject.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"

namespace Assets::Scripts::Core::UI {

void UILevelSelector_SeparatorItem_HelpItem::SetCharSprite(Host::Sprite* sprite) {
    // The fill and the stroke are separate images that take the same sprite, and either may be
    // absent.
    if (Char != nullptr) Char->sprite = sprite;
    if (CharStroke != nullptr) CharStroke->sprite = sprite;
}

void UILevelSelector_SeparatorItem_HelpItem::SetActive(bool isActive) {
    mIsActive = isActive;
    UpdateState();
}

void UILevelSelector_SeparatorItem_HelpItem::SetSkin(SeparatorItem_HelpItem_State skin) {
    mSkin = skin;
    UpdateState();
}

void UILevelSelector_SeparatorItem_HelpItem::UpdateState() {
    // Both conditions must hold. mSkin starts as NotComplete, so SetActive(true) alone shows the
    // character; a later SetSkin(Complete) hides it while mIsActive stays true.
    sceneObject().SetActive(mIsActive && mSkin == SeparatorItem_HelpItem_State::NotComplete);
}

void UILevelSelector_SeparatorItem_HelpItem::OnEnable() {
    if (mUIAnimationPlayer != nullptr) mUIAnimationPlayer->Play(mIdleTalkCloudClip);
}

void UILevelSelector_SeparatorItem_HelpItem::Declare(ClassTable& table) {
    table.Class<UILevelSelector_SeparatorItem_HelpItem, UIItem>("UILevelSelector_SeparatorItem_HelpItem")
        .Field("Char", &UILevelSelector_SeparatorItem_HelpItem::Char)
        .Field("CharStroke", &UILevelSelector_SeparatorItem_HelpItem::CharStroke)
        .Field("Root", &UILevelSelector_SeparatorItem_HelpItem::Root)
        .Field("mUIAnimationPlayer", &UILevelSelector_SeparatorItem_HelpItem::mUIAnimationPlayer)
        .Field("mIdleTalkCloudClip", &UILevelSelector_SeparatorItem_HelpItem::mIdleTalkCloudClip);
}

} // namespace Assets::Scripts::Core::UI
