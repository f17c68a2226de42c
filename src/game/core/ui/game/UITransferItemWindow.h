#pragma once

#include "game/core/gameplay/ColorGroup.h"
#include "game/core/ui/game/UIWindow.h"
#include "host/animation/AnimationCurve.h"

namespace Assets::Scripts::Core::UI {

// A window that flies an item's icon from one anchor to another over its time, in scaled time: the
// displacement curve maps the fraction of the time gone to the fraction of the way.
class UITransferItemWindow : public UIWindow {
public:
    // Template-set.
    Host::Image* ItemImg = nullptr;
    Host::Image* ItemColorMaskImg = nullptr;
    Host::AnimationCurve DisplacementCurve = Host::AnimationCurve::Linear01();
    const Host::AudioClip* CompleteSound = nullptr;

    // The mask is shown only when a mask sprite is given, tinted with the group's colour. A time of 0 or
    // less puts the icon at the destination at once.
    void Init(UIGameDialogPart* owner, Host::RectTransform* rootPanel, Host::Transform* fromAnchor,
              Host::Transform* toAnchor, Host::Sprite* item, float time, Host::Sprite* colorMask = nullptr,
              Gameplay::ColorGroup color = Gameplay::ColorGroup::Red);
    using UIWindow::Init;
    // Every placing advances the flight by the scaled frame time.
    Host::Vector3 CalculateLocalPosition() override;

    float Timer() const { return mTimer; }
    float Time() const { return mTime; }
    Host::Transform* ToAnchor() const { return WatchedTransform(mToAnchor); }

    static void Declare(ClassTable& table);

private:
    float mTimer = 0.0f;
    float mTime = 0.0f;
    Host::Ref<Host::SceneObject> mToAnchor;
};

} // namespace Assets::Scripts::Core::UI
