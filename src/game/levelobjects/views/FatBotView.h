#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/effects/AnimationClipCache.h"
#include "game/levelobjects/models/common/ISecondary.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "host/core/Vector3.h"
#include "nodus/base/Subscription.h"

namespace Host {
class Animation;
class AnimationClip;
} // namespace Host

namespace Assets::Scripts::Effects {
class BubbleSpeakEffect;
}

namespace Assets::Scripts::LevelObjects::Models::Mobs {
class FatBotModel;
}

namespace Assets::Scripts::LevelObjects::Views {

// The robot companion's view: it cross-fades the robot's clips and turns and moves the figure in answer to
// the events of the robot's routines, so that turns into the depth, door walks and presses look right while
// the model only changes its flip and depth.
class FatBotView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    // Seconds of every cross-fade.
    static constexpr float AnimationCrossFade = 0.25f;

    // Editor-set.
    Models::Mobs::FatBotModel* Model = nullptr;
    // The figure turned and moved; the view's own transform when unset.
    Host::Transform* ModelRoot = nullptr;
    Host::Animation* Animation = nullptr;
    Host::AnimationClip* Idle = nullptr;
    Host::AnimationClip* Move = nullptr;
    Host::AnimationClip* Action = nullptr;
    Host::AnimationClip* RotateClockwise = nullptr;
    Host::AnimationClip* RotateAntiClockwise = nullptr;
    Host::AnimationClip* ThrowItem = nullptr;
    // What the robot hands out as its speech anchor and bubble.
    Host::Transform* SpeechAnchor = nullptr;
    Effects::BubbleSpeakEffect* SpeakEffect = nullptr;

    const Effects::AnimationClipCache& ActionCache() const { return mActionCache; }

    // Makes the clip caches and follows the robot and its walk controller.
    void OnManagedEnable() override;
    // Stops the figure's turns and moves.
    void OnManagedDisable() override;
    void Rebuild() override {}

    static void Declare(ClassTable& table);

private:
    Host::Transform& Figure();
    void CrossFade(const Effects::AnimationClipCache& cache);
    void PlayAction(float time);
    void Turn(Host::Vector3 point);
    void MoveTo(Host::Vector3 point, float time);
    void Unsubscribe();

    Host::RoutineHandle mTurn;
    Effects::AnimationClipCache mIdleCache;
    Effects::AnimationClipCache mMoveCache;
    Effects::AnimationClipCache mActionCache;
    Effects::AnimationClipCache mRotateClockwiseCache;
    Effects::AnimationClipCache mRotateAntiClockwiseCache;
    Effects::AnimationClipCache mThrowItemCache;

    Nodus::Subscription mInstantRotate;
    Nodus::Subscription mStartRotate;
    Nodus::Subscription mStartFlip;
    Nodus::Subscription mEndFlip;
    Nodus::Subscription mPushTheButton;
    Nodus::Subscription mInsertKey;
    Nodus::Subscription mDoSomething;
    Nodus::Subscription mThrowItem;
    Nodus::Subscription mIdle;
    Nodus::Subscription mEnterTheDoor;
    Nodus::Subscription mMoveToDepth;
    Nodus::Subscription mMoveFromDepth;
    Nodus::Subscription mMoveState;
    Nodus::Subscription mOrientation;
};

} // namespace Assets::Scripts::LevelObjects::Views
