/*
 * Runs two independent countdowns from Update: one blinks by switching the renderer off and on,
 * the other shifts the main texture. OnEnable takes the first step of both at once, and each step
 * draws the random wait that leads to the next. OnDisable stops both, and a step that finds the
 * application quitting stops its own countdown until the component is enabled again.
 */
#include "game/effects/HeroEyes.h"

#include "game/common/classes/ClassTable.h"
#include "game/common/shared/FPSDisplayMinAlloc.h"
#include "game/utils/RandomRange.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Engine.h"
#include "host/core/SceneObject.h"
#include "host/core/Vector4.h"
#include "host/platform/Application.h"
#include "host/render/Renderer.h"
#include "host/core/SceneObservers.h"

namespace Assets::Scripts::Effects {

namespace HeroEyesParts {

// A random value of 0.25 between 2 and 6 gives 3.
float Between(float low, float high) {
    return low + (high - low) * Utils::RandomValue();
}

bool Quitting() {
    return Host::Engine::Current().application().isQuitting();
}

} // namespace HeroEyesParts

void HeroEyes::Awake() {
    rend = sceneObject().GetComponent<Host::Renderer>();
}

void HeroEyes::OnEnable() {
    mBlinkRunning = true;
    mMoveRunning = true;
    Shut();
    Glance();
}

void HeroEyes::OnDisable() {
    mBlinkRunning = false;
    mMoveRunning = false;
}

// The first steps of the two routines: they run as soon as each starts over.
void HeroEyes::Shut() {
    if (HeroEyesParts::Quitting()) {
        mBlinkRunning = false;
        return;
    }
    // The open time is drawn now but used after closeTime has run out, so with the defaults one
    // blink cycle lasts 0.2 seconds shut plus 2 to 6 seconds open.
    mOpenTime = HeroEyesParts::Between(blinkTime.x, blinkTime.y);
    if (rend != nullptr) rend->SetEnabled(false);
    mClosed = true;
    mBlinkWait = closeTime;
    ++mBlinks;
    Host::SceneObservers::TellActivated(*this);
}

void HeroEyes::Glance() {
    if (HeroEyesParts::Quitting()) {
        mMoveRunning = false;
        return;
    }
    mMoveWait = HeroEyesParts::Between(moveTime.x, moveTime.y);
    const float rx = HeroEyesParts::Between(-1.0f, 1.0f);
    const float ry = HeroEyesParts::Between(-1.0f, 1.0f);
    // Added to the renderer's own block, so the values the level's lighting keeps there stay.
    if (rend != nullptr) rend->GetPropertyBlock(mpb);
    // The first two numbers are the tiling, left at 1, and the last two the offset. With
    // moveAmount 0.15 each offset stays within 0.15 either way, and it is set afresh, so glances
    // don't add up.
    mpb.SetVector("_MainTex_ST", Host::Vector4(1.0f, 1.0f, rx * moveAmount, ry * moveAmount));
    if (rend != nullptr) rend->SetPropertyBlock(mpb);
    ++mGlances;
}

void HeroEyes::Update() {
    const float delta = Common::Shared::FPSDisplayMinAlloc::GetClampedUnscaledDeltaTime();
    if (mBlinkRunning) {
        mBlinkWait -= delta;
        // A wait is replaced, not added to, so any overshoot is dropped and a long frame makes at
        // most one step.
        if (mBlinkWait <= 0.0f) {
            if (mClosed) {
                if (rend != nullptr) rend->SetEnabled(true);
                mClosed = false;
                mBlinkWait = mOpenTime;
            } else {
                Shut();
            }
        }
    }
    if (mMoveRunning) {
        mMoveWait -= delta;
        if (mMoveWait <= 0.0f) Glance();
    }
}

void HeroEyes::Declare(ClassTable& table) {
    table.Class<HeroEyes>("HeroEyes")
        .Field("blinkTime", &HeroEyes::blinkTime)
        .Field("moveTime", &HeroEyes::moveTime)
        .Field("closeTime", &HeroEyes::closeTime)
        .Field("moveAmount", &HeroEyes::moveAmount);
}

} // namespace Assets::Scripts::Effects
