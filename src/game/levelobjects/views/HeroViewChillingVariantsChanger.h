#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/Fwd.h"
#include "host/core/Routine.h"
#include "host/core/SceneComponent.h"
#include "nodus/base/Event.h"
#include "nodus/base/Random.h"
#include "nodus/base/Subscription.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Host {
class AnimationClip;
}

namespace Assets::Scripts::Effects {
class AnimationEventListener;
}

namespace Assets::Scripts::LevelObjects::Views {

class HeroView;

// An idle scene of the figure: its clip, and a prop shown OffsetTime of the way through it (deep ones only).
struct AnimationVariant {
    Host::AnimationClip* Clip = nullptr;
    Host::SceneObject* AdditionalObject = nullptr;
    float OffsetTime = 0.5f;
};

// The idle scene playing now, over the placeholder clip it overrides.
struct ActiveAnimationVariant {
    bool IsValid = false;
    Host::AnimationClip* GenericClip = nullptr;
    Host::AnimationClip* Clip = nullptr;
    Host::SceneObject* AdditionalObject = nullptr;
    bool IsDeep = false;
};

// Both ends included.
struct IdleRange {
    std::int32_t Min = 0;
    std::int32_t Max = 0;
};

// While the hero stands idle: a few light idle scenes spaced by plain idle loops, then, turned out of the
// level plane, one deep scene. Scenes come in shuffled passes, none twice running, from the lists of the
// figure's hand set. It chooses what and when; the hero's view plays it.
class HeroViewChillingVariantsChanger : public Host::SceneComponent {
public:
    static constexpr std::string_view ChillingEventText = "Chilling";

    Nodus::Event<> OnVariantChangedStart;
    Nodus::Event<> OnVariantChangedEnd;
    Nodus::Event<> OnCustomEventStarted;
    Nodus::Event<> OnBreak;

    // Editor-set.
    HeroView* Target = nullptr;
    IdleRange SoftCycleIntervalMultiplierRange{3, 4};
    IdleRange SoftCyclesRange{1, 3};
    Host::AnimationClip* Idle = nullptr;
    Host::AnimationClip* GenericLight = nullptr;
    Host::AnimationClip* GenericDeep = nullptr;
    Effects::AnimationEventListener* ChillEventListener = nullptr;
    std::vector<AnimationVariant> LightVariantsWithEmptyHands;
    std::vector<AnimationVariant> LightVariantsHandsWithGun;
    std::vector<AnimationVariant> DeepVariantsWithEmptyHands;
    std::vector<AnimationVariant> DeepVariantsHandsWithGun;

    // From the hero's view as it is enabled: follows the view and the hero, and puts the prop's event on each
    // deep clip. ManualDisable lets go of both and stops the idle routine.
    void ManualAwake();
    void ManualDisable();

    const ActiveAnimationVariant& ActiveVariant() const { return mActiveVariant; }
    // The list of that depth for the hand set (1 a weapon in hand, otherwise empty hands).
    const std::vector<AnimationVariant>& GetVariants(bool deep, std::int32_t controllerIndex) const;
    bool Running() const;

    static void Declare(ClassTable& table);

protected:
    // Starts the idle routine asked for by the hero's step, out of the step, which allocates nothing.
    void Update() override;

private:
    void OnChillingStart();
    void OnChillingEnd();
    void OnControllerChanged();
    void PrepareClipEvents(std::vector<AnimationVariant>& variants);
    std::int32_t ControllerIndex() const;
    void Fill(std::vector<std::int32_t>& prepared, bool deep);
    // The next index of the list in use, or -1 for an empty list (said once).
    std::int32_t NextIndex(std::vector<std::int32_t>& prepared, bool deep);
    std::int32_t Draw(const IdleRange& range);
    // Makes the variant of the index the active one and says so; false for none.
    bool Activate(std::int32_t index, bool deep);
    Host::Routine Logic();

    Host::RoutineHandle mLogicRoutine;
    ActiveAnimationVariant mActiveVariant;
    std::vector<std::int32_t> mNoAllocTempVariantsSequence;
    std::vector<std::int32_t> mPreparedLightVariantsSequence;
    std::vector<std::int32_t> mPreparedDeepVariantsSequence;
    // A seed of its own, outside the creation count, so that adding a hero's idle scenes leaves the draws of
    // every other generator as they were.
    Nodus::Random mRandom{1};
    bool mEmptyListSaid = false;
    bool mStartPending = false;
    Nodus::Subscription mControllerChanged;
    Nodus::Subscription mChillingStart;
    Nodus::Subscription mChillingEnd;
    Nodus::Subscription mDestruction;
    Nodus::Subscription mChillEvent;
};

} // namespace Assets::Scripts::LevelObjects::Views
