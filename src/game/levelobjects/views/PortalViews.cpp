/*
 * Shows portals and teleport ends: gate and door views turn a portal's closed-state value into a
 * stroke from shut to open, and tunnels and tubes just take their colour group. Enabling a gate or
 * door view subscribes it to its portal's state changes, and disabling it drops that subscription.
 * A state change picks the clip or sets the animator value and may start or stop a sound. Between
 * changes the per-step or per-frame update refreshes the stroke, but only while the portal is
 * opening or closing.
 */
#include "game/levelobjects/views/PortalViews.h"

#include "game/common/classes/ClassTable.h"
#include "game/effects/AudioSourceExtended.h"
#include "game/effects/materials/ColorSetter.h"
#include "game/levelobjects/models/portals/GateModels.h"
#include "game/levelobjects/models/portals/SideOpeningDoorModels.h"
#include "game/levelobjects/models/static/tubes/TubeModels.h"
#include "game/levelobjects/views/ViewParts.h"
#include "host/animation/Animation.h"
#include "host/animation/AnimationClip.h"
#include "host/animation/Animator.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::LevelObjects::Views {

using Models::Portals::PortalStates;

namespace PortalViewsParts {

bool Moving(PortalStates state) {
    return state == PortalStates::Opening || state == PortalStates::Closing;
}

} // namespace PortalViewsParts

using PortalViewsParts::Moving;

// The null test has to come first, as the state is read from the model. A false result leaves the
// stroke as it was, so callers skip their pose update too.
bool PortalStrokeView::Follow(const Models::Portals::PortalModel* model) {
    if (model == nullptr || !Moving(model->State())) return false;
    Take(*model);
    return true;
}

void PortalStrokeView::Take(const Models::Portals::PortalModel& model) {
    // The model counts how closed it is and the view how open: a closed-state value of 0.25 gives
    // a stroke of 0.75, and a fully closed portal gives 0.
    mStroke = 1.0f - model.ClosedStateNv();
}

void PortalStrokeView::Subscribe(Models::Portals::PortalModel* model) {
    // The old subscription goes first, even when the new model is null, so enabling twice cannot
    // leave two handlers or one tied to a former portal.
    mStateChanged.Reset();
    if (model != nullptr)
        mStateChanged = model->OnStateChanged.Subscribe([this](auto&, PortalStates) { OnStateChanged(); });
}

int GateView::Sounds() const {
    return ViewParts::PlaysOf(OpenCloseSound);
}

void GateView::OnManagedEnable() {
    mOpeningCache = Effects::AnimationClipCache(ClipAnimation, Opening);
    mOpenedCache = Effects::AnimationClipCache(ClipAnimation, Opened);
    mClosedCache = Effects::AnimationClipCache(ClipAnimation, Closed);
    // The leaves never run by themselves: the stroke places them.
    mOpeningCache.SetSpeedScale(0.0f);
    mShown = nullptr;
    // Subscribed last, so the three caches are ready before a state change can reach
    // OnStateChanged.
    Subscribe(Portal());
}

// Runs only through the subscription, which is made only for a non-null portal, so the portal is
// used here unchecked.
void GateView::OnStateChanged() {
    const PortalStates state = Portal()->State();
    // Opening and Closing share the opening clip: a closing gate is the same clip scrubbed
    // backwards as the stroke falls from 1 to 0.
    Effects::AnimationClipCache& cache = state == PortalStates::Opened   ? mOpenedCache
                                         : state == PortalStates::Closed ? mClosedCache
                                                                         : mOpeningCache;
    cache.Play();
    // Played, the frozen clip shows its pose at the stroke rather than at its start.
    if (&cache == &mOpeningCache) cache.SetNormalizedTime(Stroke());
    // Points at one of this view's own caches, so it stays valid as long as the view does.
    mShown = &cache;
    Sound();
}

void GateView::ManagedFixedUpdate() {
    // At rest nothing is written, which leaves the opened or closed clip chosen by OnStateChanged
    // alone.
    if (Follow(Portal())) mOpeningCache.SetNormalizedTime(Stroke());
}

void GateView::Declare(ClassTable& table) {
    table.Class<GateView>("GateView")
        .Field("BaseColorPart", &GateView::BaseColorPart)
        .Field("ClipAnimation", &GateView::ClipAnimation)
        .Field("Opening", &GateView::Opening)
        .Field("Opened", &GateView::Opened)
        .Field("Closed", &GateView::Closed)
        .Field("OpenCloseSound", &GateView::OpenCloseSound);
}

Models::Portals::PortalModel* Gate1View::Portal() const {
    return Model;
}

void Gate1View::Rebuild() {
    // Without a model there is no colour group to ask for, and the parts keep the colours they
    // have.
    if (Model == nullptr) return;
    ViewParts::Tint(GateColorPart, Model->GetColorGroup());
    ViewParts::Tint(BaseColorPart, Model->GetColorGroup());
}

void Gate1View::Sound() {
    // A gate that turns back midway, from Opening to Closing, changes state and so asks for the
    // sound again; reaching either end asks for nothing.
    if (Moving(Model->State())) ViewParts::PlaySound(OpenCloseSound);
}

void Gate1View::Declare(ClassTable& table) {
    // GateView is named as the base, and the list adds just the fields that belong to this class.
    table.Class<Gate1View, GateView>("Gate1View")
        .Field("Model", &Gate1View::Model)
        .Field("GateColorPart", &Gate1View::GateColorPart);
}

Models::Portals::PortalModel* Gate2View::Portal() const {
    return Model;
}

void Gate2View::Rebuild() {
    if (Model == nullptr) return;
    ViewParts::Tint(Gate1ColorPart, Model->GetColorGroup());
    ViewParts::Tint(Gate2ColorPart, Model->GetColorGroup());
    ViewParts::Tint(BaseColorPart, Model->GetColorGroup());
}

void Gate2View::Sound() {
    // Opening, Opened and Closing all lead to the play call, so a gate standing open keeps its
    // sound; Closed is the one state that stops it.
    if (Model->State() == PortalStates::Closed)
        ViewParts::StopSound(OpenCloseSound);
    else
        ViewParts::PlaySound(OpenCloseSound);
}

void Gate2View::Declare(ClassTable& table) {
    table.Class<Gate2View, GateView>("Gate2View")
        .Field("Model", &Gate2View::Model)
        .Field("Gate1ColorPart", &Gate2View::Gate1ColorPart)
        .Field("Gate2ColorPart", &Gate2View::Gate2ColorPart);
}

void SideOpeningDoorView::SetStateValue() {
    if (AnimationStateMachine != nullptr) AnimationStateMachine->SetFloat(StateValueParameterName, Stroke());
}

void SideOpeningDoorView::ManagedUpdate() {
    // The animator is written only after a fresh stroke was taken, so a door at rest costs no more
    // than the state check.
    if (Follow(Portal())) SetStateValue();
}

// At once, so a door that jumped to Opened or Closed shows it without waiting for a frame.
void SideOpeningDoorView::OnStateChanged() {
    // Take is used instead of Follow, which refuses a portal at rest: a door arriving at Opened
    // would otherwise stay at its last moving stroke, say 0.93, and never reach 1.
    Take(*Portal());
    SetStateValue();
}

void SideOpeningDoorView::Declare(ClassTable& table) {
    // The model is left to the derived doors, as each holds its own model type and returns it
    // through Portal.
    table.Class<SideOpeningDoorView>("SideOpeningDoorView")
        .Field("AnimationStateMachine", &SideOpeningDoorView::AnimationStateMachine);
}

Models::Portals::PortalModel* MegaDoorView::Portal() const {
    return Model;
}

int MegaDoorView::Sounds() const {
    return ViewParts::PlaysOf(OpenSound);
}

void MegaDoorView::OnManagedEnable() {
    Subscribe(Model);
}

void MegaDoorView::OnStateChanged() {
    // The base call must stay: it poses the door for the new state, and this override only adds
    // the sound at the start of each travel.
    SideOpeningDoorView::OnStateChanged();
    if (Moving(Model->State())) ViewParts::PlaySound(OpenSound);
}

void MegaDoorView::Declare(ClassTable& table) {
    table.Class<MegaDoorView, SideOpeningDoorView>("MegaDoorView")
        .Field("Model", &MegaDoorView::Model)
        .Field("OpenSound", &MegaDoorView::OpenSound);
}

Models::Portals::PortalModel* TunnelDoorView::Portal() const {
    return Model;
}

void TunnelDoorView::OnManagedEnable() {
    // The matching unsubscribe is inherited from SideOpeningDoorView, so this class needs no
    // disable of its own.
    Subscribe(Model);
}

void TunnelDoorView::Declare(ClassTable& table) {
    table.Class<TunnelDoorView, SideOpeningDoorView>("TunnelDoorView").Field("Model", &TunnelDoorView::Model);
}

void TunnelView::Rebuild() {
    if (Model != nullptr) ViewParts::Tint(ColorSetter, Model->GetColorGroup());
}

void TunnelView::Declare(ClassTable& table) {
    table.Class<TunnelView>("TunnelView")
        .Field("Model", &TunnelView::Model)
        .Field("ColorSetter", &TunnelView::ColorSetter);
}

void TubeView::Rebuild() {
    if (Model != nullptr) ViewParts::Tint(ColorSetter, Model->GetColorGroup());
}

void TubeView::Declare(ClassTable& table) {
    table.Class<TubeView>("TubeView")
        .Field("Model", &TubeView::Model)
        .Field("ColorSetter", &TubeView::ColorSetter);
}

} // namespace Assets::Scripts::LevelObjects::Views
