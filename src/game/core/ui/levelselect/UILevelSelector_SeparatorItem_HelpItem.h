#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/ui/levelselect/UIItem.h"

#include <cstdint>

namespace Host {
class AnimationClip;
class Image;
class RectTransform;
class Sprite;
} // namespace Host

namespace Assets::Scripts::Core::UI {

class UIAnimationPlayer;

enum class SeparatorItem_HelpItem_State : std::int32_t { NotComplete = 0, Complete = 1 };

// A help character by a gate of the level map: shown while it is the gate's active helper and its own quest
// is still open.
class UILevelSelector_SeparatorItem_HelpItem : public UIItem {
public:
    Host::Image* Char = nullptr;
    Host::Image* CharStroke = nullptr;
    Host::RectTransform* Root = nullptr;
    UIAnimationPlayer* mUIAnimationPlayer = nullptr;
    Host::AnimationClip* mIdleTalkCloudClip = nullptr;

    void SetCharSprite(Host::Sprite* sprite);
    void SetActive(bool isActive);
    void SetSkin(SeparatorItem_HelpItem_State skin);

    static void Declare(ClassTable& table);

protected:
    void OnEnable() override;

private:
    void UpdateState();

    bool mIsActive = false;
    SeparatorItem_HelpItem_State mSkin = SeparatorItem_HelpItem_State::NotComplete;
};

} // namespace Assets::Scripts::Core::UI
