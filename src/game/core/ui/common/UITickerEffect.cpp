/*
 * Moves interface content by itself in three ways: a routine slides an overlong text to its end
 * and back, a text steps across its frame in Update, and a scroll view is pushed along its
 * content. The two text effects store the measured widths that their movement reads later, so a
 * changed text has to be measured again. The ticker collects its triggers in two dirty flags,
 * which UpdateAll clears before it restarts the animation.
 */
#include "game/core/ui/common/UITickerEffect.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ApplicationController.h"
#include "game/core/ui/common/ScrollRectExtended.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Engine.h"
#include "host/core/SceneObject.h"
#include "host/time/Time.h"
#include "host/ui/Font.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "nodus/conversion/Utf16.h"

#include <cmath>

namespace Assets::Scripts::Core::UI {

float MeasureTextWidth(const Host::Text& text) {
    const Host::Font& font = Host::Font::Of(text);
    const std::u16string units = Nodus::Conversion::ToUtf16(text.text);
    font.RequestCharactersInTexture(units.size(), text.fontSize, text.fontStyle);
    float width = 0.0f;
    // Advances are looked up per UTF-16 unit, so a character stored as a surrogate pair is looked
    // up as two separate halves.
    for (const char16_t unit : units)
        if (const std::optional<float> advance = font.GetCharacterAdvance(unit, text.fontSize, text.fontStyle))
            width += *advance;
    return width;
}

namespace {

void SetAnchoredX(Host::RectTransform* rect, float x) {
    if (rect != nullptr) rect->anchoredPosition.x = x;
}

} // namespace

void UITickerEffect::MarkDirtyText() {
    mDirtyText = true;
    UpdateAll();
}

void UITickerEffect::OnEnable() {
    mDirtyAnimation = true;
    UpdateAll();
}

void UITickerEffect::OnDisable() {
    // Takes the same path as enabling, because UpdateAll is where the running routine is stopped.
    mDirtyAnimation = true;
    UpdateAll();
}

void UITickerEffect::UpdateAll() {
    // A dirty text always leads on to the restart below, since the routine depends on the widths.
    // With neither flag set, a running animation is left alone.
    if (mDirtyText) {
        mDirtyText = false;
        ForceRecalculateInternals();
    } else if (!mDirtyAnimation) {
        return;
    }
    mDirtyAnimation = false;
    // Stopped before a new one starts, so that two routines never move the same transform.
    StopRoutine(mAnimationRoutine);
    if (attached() && enabled() && sceneObject().activeInHierarchy() && mNeedToScroll)
        mAnimationRoutine = StartRoutine(Animate());
}

void UITickerEffect::ForceRecalculateInternals() {
    mCalculatedTextWidth = Target != nullptr ? MeasureTextWidth(*Target) : 0.0f;
    // Without a viewport the width counts as 1, so a text measuring more than that scrolls.
    mViewportWidth = ViewportRect != nullptr ? ViewportRect->width() : 1.0f;
    mNeedToScroll = mViewportWidth < mCalculatedTextWidth;
    if (TargetTransform != nullptr)
        TargetTransform->SetSizeWithCurrentAnchors(Host::RectTransform::Axis::Horizontal,
                                                   mNeedToScroll ? mCalculatedTextWidth : mViewportWidth);
    // A text that now fits gets no new routine, so its old offset has to be cleared here.
    SetTargetPosition(0.0f);
}

void UITickerEffect::SetTargetPosition(float x) {
    SetAnchoredX(TargetTransform, x);
}

Host::Routine UITickerEffect::Animate() {
    float x = 0.0f;
    SetTargetPosition(x);
    if (!enabled()) co_return;
    for (;;) {
        // The end is where the text's right edge meets the viewport's. With a viewport of 200 and
        // a text of 500, x runs from 0 to about -300: three seconds at a Speed of 100, then two
        // thirds of a second back at a ReverseSpeed of 450.
        while (x > mViewportWidth - mCalculatedTextWidth) {
            x -= Speed * ApplicationController::ClampedUnscaledDeltaTime();
            SetTargetPosition(x);
            co_await Host::NextFrame{};
        }
        co_await Host::NextFrame{};
        co_await ApplicationController::WaitForSecondsUnscaled(WaitBeforeReverse);
        // Not clamped: the last step may pass 0.
        while (x < 0.0f) {
            // ReverseSpeed has to be positive for x to get back to 0 and end this loop.
            x += ReverseSpeed * ApplicationController::ClampedUnscaledDeltaTime();
            SetTargetPosition(x);
            co_await Host::NextFrame{};
        }
        co_await Host::NextFrame{};
        co_await ApplicationController::WaitForSecondsUnscaled(WaitBeforeReverse);
        // Looked at once per round trip; stopping in the middle is left to UpdateAll.
        if (!enabled()) co_return;
    }
}

void UITickerEffect::Declare(ClassTable& table) {
    table.Class<UITickerEffect>("UITickerEffect")
        .Field("ViewportRect", &UITickerEffect::ViewportRect)
        .Field("TargetTransform", &UITickerEffect::TargetTransform)
        .Field("Target", &UITickerEffect::Target)
        .Field("Speed", &UITickerEffect::Speed)
        .Field("ReverseSpeed", &UITickerEffect::ReverseSpeed)
        .Field("WaitBeforeReverse", &UITickerEffect::WaitBeforeReverse);
}

void UIScrollTextEffect::ForceRecalculateInternals() {
    mCalculatedTextWidth = Target != nullptr ? MeasureTextWidth(*Target) : 0.0f;
    mViewportWidth = ViewportRect != nullptr ? ViewportRect->width() : 1.0f;
    if (TargetTransform != nullptr)
        TargetTransform->SetSizeWithCurrentAnchors(Host::RectTransform::Axis::Horizontal, mCalculatedTextWidth);
    SetAnchoredX(TargetTransform, mViewportWidth);
    // Goes with the position set above: zero steps also means the right edge, so the next Update
    // carries on from there.
    mTimer = 0.0f;
}

void UIScrollTextEffect::Update() {
    mTimer += Host::Engine::Current().time().deltaTime();
    // The place is worked out from the whole time and not added up frame by frame. With an
    // Interval of 0.05, an IntervalOffset of 5 and a viewport of 200, 1.02 seconds make 20 steps
    // and x is 100. An Interval of 0 or less holds the text at the right edge.
    const float steps = Interval > 0.0f ? std::floor(mTimer / Interval) : 0.0f;
    const float x = mViewportWidth - steps * IntervalOffset;
    // Out on the left: the next pass starts from the right edge.
    if (x < -mCalculatedTextWidth) mTimer = 0.0f;
    SetAnchoredX(TargetTransform, x);
}

void UIScrollTextEffect::Declare(ClassTable& table) {
    table.Class<UIScrollTextEffect>("UIScrollTextEffect")
        .Field("ViewportRect", &UIScrollTextEffect::ViewportRect)
        .Field("TargetTransform", &UIScrollTextEffect::TargetTransform)
        .Field("Target", &UIScrollTextEffect::Target)
        .Field("IntervalOffset", &UIScrollTextEffect::IntervalOffset)
        .Field("Interval", &UIScrollTextEffect::Interval);
}

void UIScrollScrollViewEffect::Update() {
    if (Target == nullptr || Target->viewport == nullptr || Target->content == nullptr) return;
    const float content = Target->content->height();
    // Written as a negated test so that a height that is not a number is turned away too, along
    // with 0, before the division.
    if (!(content > 0.0f)) return;
    // The speed is one viewport height per second: a viewport of 300 over a content of 1200 adds
    // 0.25 to the normalized position each second.
    Target->SetVerticalNormalizedPosition(Target->verticalNormalizedPosition() +
                                          ApplicationController::ClampedUnscaledDeltaTime() *
                                              Target->viewport->height() / content);
}

void UIScrollScrollViewEffect::Declare(ClassTable& table) {
    table.Class<UIScrollScrollViewEffect>("UIScrollScrollViewEffect").Field("Target", &UIScrollScrollViewEffect::Target);
}

} // namespace Assets::Scripts::Core::UI
