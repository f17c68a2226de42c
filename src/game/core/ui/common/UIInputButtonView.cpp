/*
 * Keeps a button's graphics and scale in step with its state. OnCreated subscribes one refresh to
 * the button's enable, transparency and press events, and OnEnable refreshes as well. The refresh
 * records the graphics with their initial colours once, then derives each shown colour from those
 * records.
 */
#include "game/core/ui/common/UIInputButtonView.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ui/common/UIButton.h"
#include "game/core/ui/common/UIScreenInputButton.h"
#include "host/content/ClassTableFields.h"
#include "host/core/SceneObject.h"
#include "host/ui/Graphic.h"
#include "host/ui/RectTransform.h"

namespace Assets::Scripts::Core::UI {

void UIInputButtonView::OnCreated() {
    // The subscription doubles as the mark that this already ran, so a second call does not
    // subscribe twice. Without a Button nothing is marked, and a later call can still subscribe.
    if (Button == nullptr || mEnableStateChanged) return;
    const auto refresh = [this](UIScreenInputButton*) { ForceUpdateGraphicsChanges(); };
    mEnableStateChanged = Button->OnEnableStateChanged.Subscribe(refresh);
    mTransparentStateChanged = Button->OnTransparentStateChanged.Subscribe(refresh);
    mPressStateChanged = Button->OnPressStateChanged.Subscribe(refresh);
}

void UIInputButtonView::OnDestroyed() {
    // The callbacks capture this view, so they must be dropped before it goes away.
    mEnableStateChanged.Reset();
    mTransparentStateChanged.Reset();
    mPressStateChanged.Reset();
}

void UIInputButtonView::ForceUpdateGraphicsChanges() {
    // Collected once, because a later pass would take already tinted or cleared colours for the
    // initial ones.
    if (!mGraphicsInit) {
        UIButton::FillInitColors(sceneObject(), mAllGraphics);
        mGraphicsInit = true;
    }
    UpdateGraphicsChanges();
}

void UIInputButtonView::UpdateGraphicsChanges() {
    if (Button == nullptr) return;
    Host::RectTransform* rect = Rect != nullptr ? Rect : sceneObject().GetComponent<Host::RectTransform>();
    if (Button->Transparent()) {
        for (auto& [graphic, color] : mAllGraphics) graphic->color = Host::Color::clear();
        return;
    }
    // Read as the disabled hook leaves it: the flag or the object is already off.
    const bool enabled = Button->enabled() && Button->sceneObject().activeInHierarchy();
    // A disabled button is never shown pressed, even if its pressed flag is still set.
    const bool pressed = enabled && Button->IsPressed();
    const Host::Color& tint = pressed ? PressedColor : enabled ? NormalColor : DisabledColor;
    // Multiplies the recorded colour, not the current one, so repeated refreshes do not darken the
    // graphic: a channel of 0.8 under a tint of 0.5 gives 0.4 every time.
    for (auto& [graphic, color] : mAllGraphics) graphic->color = color * tint;
    if (rect == nullptr) return;
    if (pressed) {
        const float w = rect->width();
        const float h = rect->height();
        const auto o = static_cast<float>(PressedStateSizeOffset);
        // Takes the offset off each side length: 100 by 50 with an offset of 10 scales by 0.9 and
        // 0.8. A zero side keeps scale 1, which avoids dividing by zero.
        rect->SetLocalScale({w != 0.0f ? (w - o) / w : 1.0f, h != 0.0f ? (h - o) / h : 1.0f, 1.0f});
    } else {
        rect->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
}

void UIInputButtonView::Declare(ClassTable& table) {
    table.Class<UIInputButtonView>("UIInputButtonView")
        .Field("Rect", &UIInputButtonView::Rect)
        .Field("NormalColor", &UIInputButtonView::NormalColor)
        .Field("DisabledColor", &UIInputButtonView::DisabledColor)
        .Field("PressedColor", &UIInputButtonView::PressedColor)
        .Field("PressedStateSizeOffset", &UIInputButtonView::PressedStateSizeOffset)
        .Field("Button", &UIInputButtonView::Button);
}

} // namespace Assets::Scripts::Core::UI
