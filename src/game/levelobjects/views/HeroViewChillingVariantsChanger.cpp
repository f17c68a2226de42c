/*
 * Runs a hero's idle scenes as a coroutine and announces each chosen variant through events,
 * leaving the playing to the listeners. The model's chilling start merely sets a flag, which
 * Update turns into the Logic routine; the chilling end or the model's destruction stops that
 * routine. Logic takes indices from two shuffled queues, one light and one deep, which NextIndex
 * tops up through Fill, and Activate stores the choice in mActiveVariant before raising the start
 * event. The queues index the lists of the current hand set, so a controller change rebuilds both.
 * Nothing reacts until ManualAwake has subscribed.
 */
#include "game/levelobjects/views/HeroViewChillingVariantsChanger.h"

#include "game/common/classes/ClassTable.h"
#include "game/effects/AnimationEventListener.h"
#include "game/levelobjects/models/heromisc/HeroInteraction.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "game/levelobjects/views/HeroView.h"
#include "game/utils/RandomRange.h"
#include "host/animation/AnimationClip.h"
#include "host/content/ClassTableFields.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/platform/Logger.h"

#include <algorithm>
#include <stdexcept>

namespace Host {

// {"Clip": {"asset": ...}, "AdditionalObject": {"object": ...}, "OffsetTime": 0.5}; the prop and the time
// may be left out.
template <> struct FieldTraits<Assets::Scripts::LevelObjects::Views::AnimationVariant> {
    using Variant = Assets::Scripts::LevelObjects::Views::AnimationVariant;
    static std::string TypeName() { return "AnimationVariant"; }
    static nlohmann::json ToJson(const Variant& v, References& r) {
        return {{"Clip", FieldTraits<AnimationClip*>::ToJson(v.Clip, r)},
                {"AdditionalObject", FieldTraits<SceneObject*>::ToJson(v.AdditionalObject, r)},
                {"OffsetTime", FieldTraits<float>::ToJson(v.OffsetTime, r)}};
    }
    // Clip is the one required key, though its value is left to the clip's own reader. A key left
    // out keeps the struct's default, so {"Clip": c} alone gives no prop and an OffsetTime of 0.5.
    static Variant FromJson(const nlohmann::json& j, References& r) {
        if (!j.is_object() || !j.contains("Clip")) throw std::invalid_argument("expected {\"Clip\": clip, ...}");
        Variant v;
        v.Clip = FieldTraits<AnimationClip*>::FromJson(j.at("Clip"), r);
        if (j.contains("AdditionalObject"))
            v.AdditionalObject = FieldTraits<SceneObject*>::FromJson(j.at("AdditionalObject"), r);
        if (j.contains("OffsetTime")) v.OffsetTime = FieldTraits<float>::FromJson(j.at("OffsetTime"), r);
        return v;
    }
    // The two pointers go through their own traits with the copy's References, while the time is a
    // plain value.
    static Variant Copy(const Variant& v, References& r) {
        return {FieldTraits<AnimationClip*>::Copy(v.Clip, r), FieldTraits<SceneObject*>::Copy(v.AdditionalObject, r),
                v.OffsetTime};
    }
};

// [min, max].
template <> struct FieldTraits<Assets::Scripts::LevelObjects::Views::IdleRange> {
    using Range = Assets::Scripts::LevelObjects::Views::IdleRange;
    static std::string TypeName() { return "IdleRange"; }
    static nlohmann::json ToJson(const Range& v, References&) { return nlohmann::json::array({v.Min, v.Max}); }
    // Exactly two elements are accepted, so [3] or [1, 2, 3] throws; [3, 4] gives Min 3 and Max 4.
    static Range FromJson(const nlohmann::json& j, References& r) {
        if (!j.is_array() || j.size() != 2) throw std::invalid_argument("expected [min, max]");
        return {FieldTraits<std::int32_t>::FromJson(j[0], r), FieldTraits<std::int32_t>::FromJson(j[1], r)};
    }
    static Range Copy(const Range& v, References&) { return v; }
};

} // namespace Host

namespace Assets::Scripts::LevelObjects::Views {

// Without a target or a model it returns before subscribing or preparing clips. The callbacks
// capture this, so ManualDisable has to drop them before the component goes away.
void HeroViewChillingVariantsChanger::ManualAwake() {
    if (Target == nullptr || Target->Model == nullptr) return;
    Models::HeroMisc::HeroModel& model = *Target->Model;
    mControllerChanged = Target->OnControllerChanged.Subscribe([this] { OnControllerChanged(); });
    mChillingStart = model.OnChillingStart.Subscribe([this] { OnChillingStart(); });
    mChillingEnd = model.OnChillingEnd.Subscribe([this] { OnChillingEnd(); });
    // Destruction ends the idle scenes silently: unlike OnChillingEnd it raises no OnBreak. The
    // pending flag is cleared too, or the next Update would start a routine for a hero being
    // destroyed.
    mDestruction = model.OnStartDestruction.Subscribe([this](const auto*) {
        mStartPending = false;
        StopRoutine(mLogicRoutine);
    });
    if (ChillEventListener != nullptr)
        mChillEvent = ChillEventListener->OnInvoke.Subscribe(
            [this](Effects::AnimationEventListener*, std::string_view text) {
                // This is the far end of the event that PrepareClipEvents puts on the deep clips;
                // events with another text pass through the same listener and are ignored.
                if (text == ChillingEventText) OnCustomEventStarted.Raise();
            });
    PrepareClipEvents(DeepVariantsWithEmptyHands);
    PrepareClipEvents(DeepVariantsHandsWithGun);
    // A queue holds each index of one list at most once, so the longest of the four lists bounds
    // all three vectors. With lists of 2, 5, 3 and 4 entries each reserves 5, and later fills need
    // no reallocation.
    std::size_t most = 0;
    for (const auto* list : {&LightVariantsWithEmptyHands, &LightVariantsHandsWithGun, &DeepVariantsWithEmptyHands,
                             &DeepVariantsHandsWithGun})
        most = std::max(most, list->size());
    for (auto* sequence : {&mNoAllocTempVariantsSequence, &mPreparedLightVariantsSequence, &mPreparedDeepVariantsSequence})
        sequence->reserve(most);
}

// Stops without OnBreak. The prepared queues and the active variant are left as they are, so a
// later ManualAwake carries on with the same shuffled order.
void HeroViewChillingVariantsChanger::ManualDisable() {
    mStartPending = false;
    StopRoutine(mLogicRoutine);
    mControllerChanged.Reset();
    mChillingStart.Reset();
    mChillingEnd.Reset();
    mDestruction.Reset();
    mChillEvent.Reset();
}

// Events are cleared before one is added, so that a second ManualAwake does not stack a duplicate
// on the same clip. The change is made on the clip object itself, and whatever events it carried
// before are lost.
void HeroViewChillingVariantsChanger::PrepareClipEvents(std::vector<AnimationVariant>& variants) {
    for (const AnimationVariant& variant : variants) {
        if (variant.Clip == nullptr) continue;
        variant.Clip->SetEvents({});
        // OffsetTime is a fraction of the clip and the event wants seconds: 0.5 on a clip of 4
        // seconds fires at 2. A variant without a prop gets no event, so OnCustomEventStarted is
        // not raised for it.
        if (variant.AdditionalObject != nullptr)
            variant.Clip->AddEvent({variant.OffsetTime * variant.Clip->length, "Invoke", std::string(ChillingEventText)});
    }
}

const std::vector<AnimationVariant>& HeroViewChillingVariantsChanger::GetVariants(bool deep,
                                                                                 std::int32_t controllerIndex) const {
    if (deep) return controllerIndex == 1 ? DeepVariantsHandsWithGun : DeepVariantsWithEmptyHands;
    return controllerIndex == 1 ? LightVariantsHandsWithGun : LightVariantsWithEmptyHands;
}

std::int32_t HeroViewChillingVariantsChanger::ControllerIndex() const {
    return Target != nullptr ? Target->ActiveControllerIndex() : 0;
}

// A start that still waits for Update counts as running, so there is no gap between the model's
// event and the routine.
bool HeroViewChillingVariantsChanger::Running() const {
    return mStartPending || IsRoutineRunning(mLogicRoutine);
}

void HeroViewChillingVariantsChanger::OnChillingStart() {
    mStartPending = true;
}

void HeroViewChillingVariantsChanger::Update() {
    if (!mStartPending) return;
    mStartPending = false;
    mLogicRoutine = StartRoutine(Logic());
}

// A start not yet picked up by Update is dropped without an event, as no scene was announced.
// OnBreak is raised just when a live routine was cut short, after it has been stopped.
void HeroViewChillingVariantsChanger::OnChillingEnd() {
    mStartPending = false;
    if (!IsRoutineRunning(mLogicRoutine)) return;
    StopRoutine(mLogicRoutine);
    OnBreak.Raise();
}

// Old indices could point past the end of the new hand set's lists or at other scenes. The queues
// must be cleared first because Fill keeps whatever they already hold.
void HeroViewChillingVariantsChanger::OnControllerChanged() {
    mPreparedLightVariantsSequence.clear();
    mPreparedDeepVariantsSequence.clear();
    Fill(mPreparedLightVariantsSequence, false);
    Fill(mPreparedDeepVariantsSequence, true);
}

// Appends the indices missing from the queue in random order, behind those already there. With
// three variants and a queue of {2}, the candidates are 0 and 1 and the result is {2, 0, 1} or {2,
// 1, 0}. Each draw removes its candidate, so none comes twice, and the upper bound of the draw is
// exclusive.
void HeroViewChillingVariantsChanger::Fill(std::vector<std::int32_t>& prepared, bool deep) {
    const auto count = static_cast<std::int32_t>(GetVariants(deep, ControllerIndex()).size());
    mNoAllocTempVariantsSequence.clear();
    for (std::int32_t i = 0; i < count; ++i)
        if (std::find(prepared.begin(), prepared.end(), i) == prepared.end()) mNoAllocTempVariantsSequence.push_back(i);
    while (!mNoAllocTempVariantsSequence.empty()) {
        const std::int32_t at =
            Utils::RandomRange(mRandom, 0, static_cast<std::int32_t>(mNoAllocTempVariantsSequence.size()));
        prepared.push_back(mNoAllocTempVariantsSequence[static_cast<std::size_t>(at)]);
        mNoAllocTempVariantsSequence.erase(mNoAllocTempVariantsSequence.begin() + at);
    }
}

std::int32_t HeroViewChillingVariantsChanger::NextIndex(std::vector<std::int32_t>& prepared, bool deep) {
    // Refilling while one index is left, not at zero, prevents repeats: the leftover is handed out
    // next and the new ones behind it all differ from it. A list with a single variant has nothing
    // else to offer and does repeat.
    if (prepared.size() <= 1) Fill(prepared, deep);
    if (prepared.empty()) {
        // One flag serves both depths, so after a message about the light list an empty deep list
        // is not logged.
        if (!mEmptyListSaid)
            Host::LogError("Idle variants of object named " + sceneObject().name() + " has an empty " +
                           (deep ? "deep" : "light") + " list.");
        mEmptyListSaid = true;
        return -1;
    }
    const std::int32_t index = prepared.front();
    prepared.erase(prepared.begin());
    return index;
}

// The upper bound of RandomRange is exclusive, hence the + 1: a range of 3 to 4 draws 3 or 4.
std::int32_t HeroViewChillingVariantsChanger::Draw(const IdleRange& range) {
    return Utils::RandomRange(mRandom, range.Min, range.Max + 1);
}

bool HeroViewChillingVariantsChanger::Activate(std::int32_t index, bool deep) {
    const std::vector<AnimationVariant>& variants = GetVariants(deep, ControllerIndex());
    // Also catches the -1 that NextIndex returns for an empty list; no event is raised then and
    // mActiveVariant stays unchanged.
    if (index < 0 || static_cast<std::size_t>(index) >= variants.size()) return false;
    const AnimationVariant& variant = variants[static_cast<std::size_t>(index)];
    // Set before the event, so that listeners reading ActiveVariant already find the new scene.
    mActiveVariant = {true, deep ? GenericDeep : GenericLight, variant.Clip, variant.AdditionalObject, deep};
    OnVariantChangedStart.Raise();
    return true;
}

Host::Routine HeroViewChillingVariantsChanger::Logic() {
    const float loop = Idle != nullptr ? Idle->length : 0.0f;
    const std::int32_t lights = Draw(SoftCyclesRange);
    for (std::int32_t i = 0; i < lights; ++i) {
        // With an idle loop of 2 seconds and a draw of 3 the wait is 6 seconds, so a scene starts
        // on a whole number of loops. Without an Idle clip the wait is zero.
        co_await Host::WaitForSeconds{loop * static_cast<float>(Draw(SoftCycleIntervalMultiplierRange))};
        // An empty light list still spends the waits, but skips the scene and its end event.
        if (!Activate(NextIndex(mPreparedLightVariantsSequence, false), false)) continue;
        co_await Host::WaitForSeconds{mActiveVariant.Clip != nullptr ? mActiveVariant.Clip->length : 0.0f};
        // The end is raised while the variant is still valid, so listeners can see which scene has
        // finished.
        OnVariantChangedEnd.Raise();
        mActiveVariant.IsValid = false;
    }
    co_await Host::WaitForSeconds{loop};
    if (Target != nullptr && Target->Model != nullptr) {
        Host::Transform& hero = Target->Model->transform();
        // A point one unit towards negative z from the hero; the turn is awaited only if it would
        // take any time, so that the deep scene starts after it.
        const Host::Vector3 out = hero.position() + Host::Vector3(0.0f, 0.0f, -1.0f);
        if (Models::HeroMisc::HeroInteraction::CalculateRotationTime(hero, out) > 0.0f)
            co_await Target->RotateSequential(hero, out);
    }
    // The routine ends as the deep scene starts: it waits for no clip, raises no end event and
    // leaves the variant valid.
    Activate(NextIndex(mPreparedDeepVariantsSequence, true), true);
}

void HeroViewChillingVariantsChanger::Declare(ClassTable& table) {
    table.Class<HeroViewChillingVariantsChanger>("HeroViewChillingVariantsChanger")
        .Field("Target", &HeroViewChillingVariantsChanger::Target)
        .Field("SoftCycleIntervalMultiplierRange", &HeroViewChillingVariantsChanger::SoftCycleIntervalMultiplierRange)
        .Field("SoftCyclesRange", &HeroViewChillingVariantsChanger::SoftCyclesRange)
        .Field("Idle", &HeroViewChillingVariantsChanger::Idle)
        .Field("GenericLight", &HeroViewChillingVariantsChanger::GenericLight)
        .Field("GenericDeep", &HeroViewChillingVariantsChanger::GenericDeep)
        .Field("ChillEventListener", &HeroViewChillingVariantsChanger::ChillEventListener)
        .Field("LightVariantsWithEmptyHands", &HeroViewChillingVariantsChanger::LightVariantsWithEmptyHands)
        .Field("LightVariantsHandsWithGun", &HeroViewChillingVariantsChanger::LightVariantsHandsWithGun)
        .Field("DeepVariantsWithEmptyHands", &HeroViewChillingVariantsChanger::DeepVariantsWithEmptyHands)
        .Field("DeepVariantsHandsWithGun", &HeroViewChillingVariantsChanger::DeepVariantsHandsWithGun);
}

} // namespace Assets::Scripts::LevelObjects::Views
