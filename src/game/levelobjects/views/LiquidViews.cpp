/*
 * Shows the state of liquid, acid, radiation, burner and wire models through materials, scene
 * objects, animation and sound. Views of a fixed setup read their model in Rebuild and apply it in
 * one pass, while views of a changing state subscribe to a model event in OnManagedEnable and drop
 * it on disable. The burner and wire handlers get no state from the event and read it from Model
 * when called. They use Model unchecked, which holds because they are reached only after enable
 * has found it set.
 */
#include "game/levelobjects/views/LiquidViews.h"

#include "game/common/classes/ClassTable.h"
#include "game/effects/AudioSourceExtended.h"
#include "game/effects/CommonMaterialPropertyBlock.h"
#include "game/effects/materials/ColorSetter.h"
#include "game/effects/materials/FloatSetterWithSmooth.h"
#include "game/levelobjects/models/static/hazards/AcidModel.h"
#include "game/levelobjects/models/static/hazards/BurnerModel.h"
#include "game/levelobjects/models/static/hazards/DamagedWiresModel.h"
#include "game/levelobjects/models/static/hazards/RadiationSubstanceModel.h"
#include "game/levelobjects/models/static/props/DrainModel.h"
#include "game/levelobjects/models/static/props/ThroughLedgeAcidModel.h"
#include "game/levelobjects/models/static/turrets/AcidTubeModel.h"
#include "game/levelobjects/views/ViewParts.h"
#include "game/utils/RandomRange.h"
#include "host/animation/Animation.h"
#include "host/animation/AnimationClip.h"
#include "host/audio/AudioClip.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Quaternion.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/core/Vector4.h"
#include "host/platform/Logger.h"
#include "host/render/Material.h"
#include "host/render/MeshRenderer.h"

#include <fmt/format.h>

#include <algorithm>

namespace Assets::Scripts::LevelObjects::Views {

namespace LiquidViewsParts {

// A null renderer slot is skipped, so a list with gaps still gets the material on its other
// renderers.
void SetShared(Host::Renderer* renderer, Host::Material* material) {
    if (renderer != nullptr) renderer->SetSharedMaterial(material);
}

void Show(Host::SceneObject* part, bool shown) {
    if (part != nullptr) part->SetActive(shown);
}

} // namespace LiquidViewsParts

void DrainView::LogShort(const char* what, std::size_t has, std::size_t needs) {
    // The drain still shows what it has; a template this short is said once.
    if (mShortLogged) return;
    // Nothing clears this flag, so a view reports one shortage in its lifetime: if the flow
    // materials are short, a later lack of segments stays silent.
    mShortLogged = true;
    Host::LogError(fmt::format("The drain '{}' has {} {} but needs {}.", sceneObject().name(), has, what, needs));
}

// Can run any number of times, since each pass overwrites materials, cuts, visibility and cone
// position from the model. Lists shorter than the model asks for are used as far as they reach and
// reported.
void DrainView::Rebuild() {
    if (Model == nullptr) return;
    // Used as an index into both material lists. A negative value would wrap to a huge unsigned
    // number and so fail the size checks below instead of reading out of bounds.
    const std::size_t kind = static_cast<std::size_t>(Model->GetLiquidType());
    const int length = Model->GetFlowLength();
    // Clamped before the cast, because a length of -1 would otherwise become an enormous count.
    // With zero or less, no segment is shown.
    const std::size_t needed = static_cast<std::size_t>(std::max(length, 0));

    if (kind < MaterialsFlow.size()) {
        LiquidViewsParts::SetShared(MeshRendererFlowTop, MaterialsFlow[kind]);
        for (Host::MeshRenderer* renderer : MeshesRendererFlow) LiquidViewsParts::SetShared(renderer, MaterialsFlow[kind]);
    } else {
        LogShort("flow materials", MaterialsFlow.size(), kind + 1);
    }
    if (kind < MaterialsCone.size())
        LiquidViewsParts::SetShared(MeshRendererCone, MaterialsCone[kind]);
    else
        LogShort("cone materials", MaterialsCone.size(), kind + 1);

    const float top = transform().position().y;
    // Covers the blocks past the shown length too; which segments are visible is settled further
    // down.
    for (std::size_t i = 0; i < FlowProperties.size(); ++i) {
        Effects::CommonMaterialPropertyBlock* block = FlowProperties[i];
        if (block == nullptr) continue;
        // The cut follows the block's target where one is set, and otherwise the object that
        // carries the block.
        const Host::Transform& target =
            block->Target != nullptr ? block->Target->transform() : block->transform();
        const float y = target.position().y;
        // The lowest shown segment is cut a unit shorter, where the cone hides its end.
        const float cut = static_cast<int>(i) == length - 1 ? 1.0f : 2.0f;
        // With the outlet at 10 and a length of 3, the segment at height 8 (index 1) gets 11, 11,
        // 9, 7, and the last one at height 7 (index 2) gets 11, 11, 8, 7. Both end at 7 because
        // the last cut is 1 instead of 2.
        block->Set("_Cuts", Host::Vector4{top + 1.0f, top + 1.0f, y + 1.0f, y + 1.0f - cut}, true);
    }
    if (FlowProperties.size() < needed) LogShort("flow blocks", FlowProperties.size(), needed);

    // Hiding everything first is what lets the flow shrink: going from 5 segments to 3, the last
    // two would otherwise stay visible.
    for (Host::SceneObject* segment : Flow) LiquidViewsParts::Show(segment, false);
    const std::size_t shown = std::min(needed, Flow.size());
    for (std::size_t i = 0; i < shown; ++i) LiquidViewsParts::Show(Flow[i], true);
    if (Flow.size() < needed) LogShort("flow segments", Flow.size(), needed);

    LiquidViewsParts::Show(FlowRoot, Model->GetActive());
    // One unit down per segment, so a length of 3 puts the cone at local height -3, at the end of
    // the flow.
    if (Cone != nullptr) Cone->transform().SetLocalPosition({0.0f, -static_cast<float>(length), 0.0f});
}

// Counts active flags and not the model's length, so a null slot or a short list makes the result
// smaller than the length.
int DrainView::SegmentsShown() const {
    return static_cast<int>(std::count_if(Flow.begin(), Flow.end(), [](const Host::SceneObject* segment) {
        return segment != nullptr && segment->activeSelf();
    }));
}

// Binds the editor-set members to their names. The logging flag is left out, being state of the
// running view.
void DrainView::Declare(ClassTable& table) {
    table.Class<DrainView>("DrainView")
        .Field("Model", &DrainView::Model)
        .Field("MeshRendererCone", &DrainView::MeshRendererCone)
        .Field("MeshRendererFlowTop", &DrainView::MeshRendererFlowTop)
        .Field("MeshesRendererFlow", &DrainView::MeshesRendererFlow)
        .Field("FlowProperties", &DrainView::FlowProperties)
        .Field("MaterialsCone", &DrainView::MaterialsCone)
        .Field("MaterialsFlow", &DrainView::MaterialsFlow)
        .Field("Flow", &DrainView::Flow)
        .Field("Cone", &DrainView::Cone)
        .Field("FlowRoot", &DrainView::FlowRoot);
}

// The old subscription goes first, so enabling twice cannot sound a bubble twice, and a view
// without a model ends up with none.
void AcidView::OnManagedEnable() {
    mBubble.Reset();
    if (Model != nullptr) mBubble = Model->OnBubbleCreate.Subscribe([this] { OnBubbleCreate(); });
}

void AcidView::OnBubbleCreate() {
    if (BubbleCreateSound == nullptr) return;
    // With no clips listed, the source plays with whatever clip it already has.
    if (!BubbleCreateClips.empty()) {
        const auto count = static_cast<std::int32_t>(BubbleCreateClips.size());
        BubbleCreateSound->SetClip(BubbleCreateClips[static_cast<std::size_t>(Utils::RandomRange(mRandom, 0, count))]);
    }
    BubbleCreateSound->Play(0.0f, 0.0f);
}

void AcidView::Declare(ClassTable& table) {
    table.Class<AcidView>("AcidView")
        .Field("Model", &AcidView::Model)
        .Field("BubbleCreateSound", &AcidView::BubbleCreateSound)
        .Field("BubbleCreateClips", &AcidView::BubbleCreateClips);
}

void AcidSpotView::Rebuild() {
    if (Model != nullptr) LiquidViewsParts::Show(ModelRoot, Model->GetActive());
}

void AcidSpotView::Declare(ClassTable& table) {
    table.Class<AcidSpotView>("AcidSpotView")
        .Field("Model", &AcidSpotView::Model)
        .Field("ModelRoot", &AcidSpotView::ModelRoot);
}

void AcidTubeView::Rebuild() {
    if (Model != nullptr) ViewParts::Tint(ColorSetter, Model->GetColorGroup());
}

void AcidTubeView::Declare(ClassTable& table) {
    table.Class<AcidTubeView>("AcidTubeView")
        .Field("Model", &AcidTubeView::Model)
        .Field("ColorSetter", &AcidTubeView::ColorSetter);
}

void ThroughLedgeAcidView::Rebuild() {
    if (Model != nullptr) LiquidViewsParts::Show(Spot, Model->GetDecoration());
}

void ThroughLedgeAcidView::Declare(ClassTable& table) {
    table.Class<ThroughLedgeAcidView>("ThroughLedgeAcidView")
        .Field("Model", &ThroughLedgeAcidView::Model)
        .Field("Spot", &ThroughLedgeAcidView::Spot);
}

void RadiationSubstanceView::Rebuild() {
    if (Model == nullptr) return;
    LiquidViewsParts::Show(Barrel, Model->GetDecoration());
    // The model's yes or no becomes a number for the material property: 1 when transparent, 0 when
    // not.
    if (RendererPropertyBlock != nullptr)
        RendererPropertyBlock->Set("_Transparency", Model->GetTransparency() ? 1.0f : 0.0f, true);
}

void RadiationSubstanceView::Declare(ClassTable& table) {
    table.Class<RadiationSubstanceView>("RadiationSubstanceView")
        .Field("Model", &RadiationSubstanceView::Model)
        .Field("RendererPropertyBlock", &RadiationSubstanceView::RendererPropertyBlock)
        .Field("Barrel", &RadiationSubstanceView::Barrel);
}

void BurnerView::OnManagedEnable() {
    mWorkChanged.Reset();
    if (Model == nullptr) return;
    mWorkChanged = Model->OnWorkStateChanged.Subscribe([this] { Model_OnWorkStateChanged(); });
    // Called once by hand, since the event reports only changes; a burner already at work would
    // otherwise stay unlit until its next switch.
    Model_OnWorkStateChanged();
}

// Flame amount and sound are given the same ReactionTime, so they ramp together. Either may be
// absent without stopping the other.
void BurnerView::Model_OnWorkStateChanged() {
    const bool work = Model->IsWork;
    if (AmountSetter != nullptr)
        AmountSetter->SetValueSmooth(work ? OnStateAmountValue : OffStateAmountValue, ReactionTime);
    if (BurnSound == nullptr) return;
    if (work)
        BurnSound->Play(0.0f, ReactionTime);
    else
        BurnSound->Stop(0.0f, ReactionTime);
}

void BurnerView::Declare(ClassTable& table) {
    table.Class<BurnerView>("BurnerView")
        .Field("ReactionTime", &BurnerView::ReactionTime)
        .Field("Model", &BurnerView::Model)
        .Field("AmountSetter", &BurnerView::AmountSetter)
        .Field("Flame", &BurnerView::Flame)
        .Field("BurnSound", &BurnerView::BurnSound);
}

// The speed is set before playing, so the run starts in the right direction. Start and sign belong
// together: 0 goes with a positive speed, 1 with a negative one.
void WallBurnerView::RunFlame(float from, float speedScale) {
    mFlameAmountClipCache.SetSpeedScale(speedScale);
    ViewParts::PlayAt(mFlameAmountClipCache, from);
}

void WallBurnerView::OnManagedEnable() {
    mWorkChanged.Reset();
    // The cache must be rebuilt before RunFlame, which plays through it.
    mFlameAmountClipCache = Effects::AnimationClipCache(FlameAnimation, FlameAmountClip);
    // Each enable starts with the shrinking run, whatever the work state and even without a model.
    // Growth begins with the next work event.
    RunFlame(1.0f, -5.0f);
    if (Model != nullptr) mWorkChanged = Model->OnWorkStateChanged.Subscribe([this] { Model_OnWorkStateChanged(); });
}

// Each change starts from the far end of the clip, not from where the flame is. At speed 5 the
// one-second span from no flame to full flame takes 0.2 seconds, while the sound uses its own
// transition of 0.5.
void WallBurnerView::Model_OnWorkStateChanged() {
    if (Model->IsWork) {
        RunFlame(0.0f, 5.0f);
        if (BurnSound != nullptr) BurnSound->Play(0.0f, StartBurnSoundTransitionTime);
    } else {
        RunFlame(1.0f, -5.0f);
        if (BurnSound != nullptr) BurnSound->Stop(0.0f, StartBurnSoundTransitionTime);
    }
}

void WallBurnerView::Rebuild() {
    // Replaces the rotation instead of adding to it, so however the burner is mounted, the flame
    // is turned upright at each rebuild.
    if (FlameRoot != nullptr) FlameRoot->SetRotation(Host::Quaternion::identity());
}

void WallBurnerView::Declare(ClassTable& table) {
    table.Class<WallBurnerView>("WallBurnerView")
        .Field("ReactionTime", &WallBurnerView::ReactionTime)
        .Field("Model", &WallBurnerView::Model)
        .Field("BurnSound", &WallBurnerView::BurnSound)
        .Field("FlameRoot", &WallBurnerView::FlameRoot)
        .Field("FlameAnimation", &WallBurnerView::FlameAnimation)
        .Field("FlameAmountClip", &WallBurnerView::FlameAmountClip);
}

void DamagedWiresView::OnManagedEnable() {
    mEnableChanged.Reset();
    if (Model == nullptr) return;
    mEnableChanged = Model->OnEnableStateChanged.Subscribe([this] { Model_OnEnableStateChanged(); });
    // Brings the sparks to the present state at enable, as the event tells only of later changes.
    Model_OnEnableStateChanged();
}

void DamagedWiresView::Model_OnEnableStateChanged() {
    if (AmountSetter != nullptr) AmountSetter->SetValueSmooth(Model->IsWork ? 1.0f : 0.0f, AmountSmoothTime);
}

void DamagedWiresView::Declare(ClassTable& table) {
    table.Class<DamagedWiresView>("DamagedWiresView")
        .Field("AmountSmoothTime", &DamagedWiresView::AmountSmoothTime)
        .Field("Model", &DamagedWiresView::Model)
        .Field("AmountSetter", &DamagedWiresView::AmountSetter);
}

} // namespace Assets::Scripts::LevelObjects::Views
