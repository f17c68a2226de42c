#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/Fwd.h"
#include "host/core/Routine.h"
#include "host/core/SceneComponent.h"

namespace Assets::Scripts::Core::UI {

class ScrollRectExtended;

// The width of a text in its font at its size and style; characters the font does not report add nothing.
float MeasureTextWidth(const Host::Text& text);

// Scrolls a one-line text wider than its frame to the left and back, pausing at each end; a text that fits
// stays at 0. Whoever changes the text calls MarkDirtyText.
class UITickerEffect : public Host::SceneComponent {
public:
    float mCalculatedTextWidth = 0.0f;
    float mViewportWidth = 1.0f;
    bool mNeedToScroll = false;
    Host::RoutineHandle mAnimationRoutine;
    bool mDirtyText = true;
    bool mDirtyAnimation = true;
    // Template-set.
    Host::RectTransform* ViewportRect = nullptr;
    Host::RectTransform* TargetTransform = nullptr;
    Host::Text* Target = nullptr;
    float Speed = 100.0f;
    float ReverseSpeed = 450.0f;
    float WaitBeforeReverse = 1.0f;

    void MarkDirtyText();
    bool IsAnimating() const { return IsRoutineRunning(mAnimationRoutine); }

    static void Declare(ClassTable& table);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateAll();
    void ForceRecalculateInternals();
    void SetTargetPosition(float x);
    Host::Routine Animate();
};

// Runs a text through its frame from right to left in fixed steps of game time, over and over.
class UIScrollTextEffect : public Host::SceneComponent {
public:
    float mCalculatedTextWidth = 0.0f;
    float mViewportWidth = 1.0f;
    float mTimer = 0.0f;
    // Template-set.
    Host::RectTransform* ViewportRect = nullptr;
    Host::RectTransform* TargetTransform = nullptr;
    Host::Text* Target = nullptr;
    float IntervalOffset = 5.0f;
    float Interval = 0.05f;

    void SetTextDirty() { ForceRecalculateInternals(); }
    // Measures the text again and starts it from the viewport's right edge.
    void ForceRecalculateInternals();

    static void Declare(ClassTable& table);

protected:
    void OnEnable() override { ForceRecalculateInternals(); }
    void Update() override;
};

// Moves a scroll view steadily towards the top of its content.
class UIScrollScrollViewEffect : public Host::SceneComponent {
public:
    ScrollRectExtended* Target = nullptr;

    static void Declare(ClassTable& table);

protected:
    void Update() override;
};

} // namespace Assets::Scripts::Core::UI
