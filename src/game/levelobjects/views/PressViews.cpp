/*
 * Drives the visible parts of a press and an actuator from the current length of their models.
 * Enabling a view measures its mesh and subscribes to the model's events; disabling it drops the
 * subscriptions. Each resizing event reads the length, turns it into a stretch through the shared
 * StretchOfLength and places the moving parts by it. The press also answers its model's other
 * events with steam, sounds, shakes and the electricity effect, while the actuator feeds its
 * stretch and screw offset to texture setters.
 */
#include "game/levelobjects/views/PressViews.h"

#include "game/common/classes/ClassTable.h"
#include "game/effects/AudioSourceExtended.h"
#include "game/effects/CameraShakeSource.h"
#include "game/effects/SkinEffect.h"
#include "game/effects/SmallEffects.h"
#include "game/effects/SoundPlaylist.h"
#include "game/effects/materials/Vector4Setter.h"
#include "game/levelobjects/models/mobs/ActuatorModel.h"
#include "game/levelobjects/models/mobs/PressModel.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Engine.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/particles/ParticleSystem.h"
#include "host/platform/Logger.h"
#include "host/render/Mesh.h"
#include "host/time/Time.h"

#include <fmt/format.h>

namespace Assets::Scripts::LevelObjects::Views {

float StretchOfLength(float length, float height, bool& told, const char* what) {
    // With length 3 and height 2 the result is 2.5: the mesh then spans 5 units, the length plus
    // its own height. At length 0 the result is 1, the authored size.
    if (height > 0.0f) return (length + height) / height;
    if (!told) {
        // The flag belongs to the caller and is set through the reference, so a flat mesh is
        // reported once per view and not at each resizing step.
        told = true;
        Host::LogWarning(fmt::format("The {} mesh has no height: it moves without stretching.", what));
    }
    return 1.0f;
}

float PressView::MeshHeight() const {
    // Extents are half sizes, measured from the centre of the bounds. With no mesh measured, the
    // height is whatever the default bounds give.
    return mInitialLocalBounds.extents.y * 2.0f;
}

void PressView::OnManagedEnable() {
    // Measured before subscribing, because OnResizing divides by this height.
    if (StockMesh != nullptr) mInitialLocalBounds = StockMesh->bounds();
    // Set up ahead of the model check, since the camera shake needs the jaw and not the model.
    if (CameraShakeEffect != nullptr && Jaw != nullptr) CameraShakeEffect->ManagedEnable(*Jaw);
    // No model means no subscriptions, which is why the handlers below use Model without testing
    // it.
    if (Model == nullptr) return;
    if (ElectricityEffect != nullptr) ElectricityEffect->ManagedEnable(Model->sceneObject());
    auto& s = mSubscriptions;
    s.push_back(Model->OnBeforeIncreasing.Subscribe([this] { OnBeforeIncreasing(); }));
    s.push_back(Model->OnStartResizing.Subscribe([this] { OnStartResizing(); }));
    s.push_back(Model->OnResizing.Subscribe([this] { OnResizing(); }));
    s.push_back(Model->OnStopResizing.Subscribe([this] { OnStopResizing(); }));
    s.push_back(Model->OnStartIncreasing.Subscribe([this] { OnStartIncreasing(); }));
    s.push_back(Model->OnStartDecreasing.Subscribe([this] { OnStartDecreasing(); }));
    s.push_back(Model->OnHit.Subscribe([this] { OnHit(); }));
    s.push_back(Model->OnElectricStunChanged.Subscribe([this] { OnElectricStunChanged(); }));
}

void PressView::OnManagedDisable() {
    // Clearing the list ends all the subscriptions at once and leaves it empty for the next
    // enable, which appends to it.
    mSubscriptions.clear();
}

void PressView::OnBeforeIncreasing() {
    if (LeftSteam != nullptr) LeftSteam->Play();
    if (RightSteam != nullptr) RightSteam->Play();
    if (SteamSound != nullptr) SteamSound->Play(0.0f, 0.0f);
}

void PressView::OnStartResizing() {
    // WorkSoundTransitionTime is passed here and in OnStopResizing, so one setting governs both
    // ends of the motor sound.
    if (WorkSound != nullptr) WorkSound->Play(0.0f, WorkSoundTransitionTime);
}

void PressView::OnResizing() {
    const float length = Model->CurrentLength();
    const float stretch = StretchOfLength(length, MeshHeight(), mToldFlat, "press stock");
    if (Stock != nullptr) {
        // The stock moves down by the full length and stretches by the factor above: at length 3
        // with a mesh height of 2 it sits at y -3 with a y scale of 2.5. Local x and z are set to
        // 0 and their scales to 1, so any offset or width given to this transform itself is
        // overwritten.
        Stock->SetLocalPosition({0.0f, -length, 0.0f});
        Stock->SetLocalScale({1.0f, stretch, 1.0f});
    }
    // The jaw takes the same offset as the stock but no scale, so it travels without being
    // deformed.
    if (Jaw != nullptr) Jaw->SetLocalPosition({0.0f, -length, 0.0f});
}

void PressView::OnStopResizing() {
    if (WorkSound != nullptr) WorkSound->Stop(0.0f, WorkSoundTransitionTime);
}

void PressView::OnStartIncreasing() {
    // Only the pitch changes here; starting and stopping the sound is left to the resizing events.
    if (WorkSound != nullptr) WorkSound->SetPitchScale(IncreaseWorkSoundPitchScale);
}

void PressView::OnStartDecreasing() {
    if (WorkSound != nullptr) WorkSound->SetPitchScale(DecreaseWorkSoundPitchScale);
}

void PressView::OnHit() {
    // Counted before any null check, so the count includes blows that have no sound or shake to
    // show.
    ++mHits;
    if (CameraShakeEffect != nullptr) CameraShakeEffect->Activate();
    if (JawShakeEffect != nullptr) JawShakeEffect->Activate(0.0f);
    // The shakes come before this return, so a press without a hit sound still shakes.
    if (HitSound == nullptr) return;
    // The clip is set before Play so that this blow, not the next, is heard with it. Without a
    // playlist the sound keeps its own clip.
    if (HitPlaylist != nullptr) HitSound->SetClip(HitPlaylist->GetNext());
    HitSound->Play(0.0f, 0.0f);
}

void PressView::OnElectricStunChanged() {
    if (ElectricityEffect == nullptr) return;
    // Any stun above zero keeps the effect on; it goes off when a change brings the status to zero
    // or below.
    if (Model->GetStunStatus() > 0.0f)
        ElectricityEffect->Activate();
    else
        ElectricityEffect->Deactivate();
}

void PressView::Declare(ClassTable& table) {
    table.Class<PressView>("PressView")
        .Field("Model", &PressView::Model)
        .Field("StockMesh", &PressView::StockMesh)
        .Field("Stock", &PressView::Stock)
        .Field("Jaw", &PressView::Jaw)
        .Field("JawShakeEffect", &PressView::JawShakeEffect)
        .Field("CameraShakeEffect", &PressView::CameraShakeEffect)
        .Field("LeftSteam", &PressView::LeftSteam)
        .Field("RightSteam", &PressView::RightSteam)
        .Field("SteamSound", &PressView::SteamSound)
        .Field("HitSound", &PressView::HitSound)
        .Field("HitPlaylist", &PressView::HitPlaylist)
        .Field("WorkSound", &PressView::WorkSound)
        .Field("ElectricityEffect", &PressView::ElectricityEffect)
        .Field("IncreaseWorkSoundPitchScale", &PressView::IncreaseWorkSoundPitchScale)
        .Field("DecreaseWorkSoundPitchScale", &PressView::DecreaseWorkSoundPitchScale)
        .Field("WorkSoundTransitionTime", &PressView::WorkSoundTransitionTime);
}

float ActuatorView::MeshHeight() const {
    return mInitialLocalBounds.extents.y * 2.0f;
}

void ActuatorView::OnManagedEnable() {
    // The height must be known before the first resizing event, so the mesh is measured ahead of
    // the subscription.
    if (ScrewMesh != nullptr) mInitialLocalBounds = ScrewMesh->bounds();
    if (Model != nullptr) mResizing = Model->OnResizing.Subscribe([this] { OnResizing(); });
}

void ActuatorView::OnManagedDisable() {
    mResizing.Reset();
}

void ActuatorView::OnResizing() {
    const float length = Model->CurrentLength();
    const float stretch = StretchOfLength(length, MeshHeight(), mToldFlat, "actuator screw");
    // Screw and rails share one scale, worked out from the screw mesh alone, so the rails stretch
    // by the screw's factor whatever their own height.
    const Host::Vector3 scale(1.0f, stretch, 1.0f);
    if (Screw != nullptr) Screw->SetLocalScale(scale);
    if (Rails != nullptr) Rails->SetLocalScale(scale);
    // The platform rides at a fixed 0.5 above the length: at length 3 it stands at y 3.5.
    if (Platform != nullptr) Platform->SetLocalPosition({0.0f, length + 0.5f, 0.0f});
    // Without a pitch the thread has nothing to run by.
    if (ScrewStep > 0.0f)
        mScrewOffset += Model->Direction() * Host::Engine::Current().time().deltaTime() * Model->MoveSpeed() / ScrewStep;
    // The offset counts turns, as distance over pitch: 2 units per second for 0.02 s is 0.04
    // units, which at a step of 0.0625 adds 0.64 of a turn. The fourth value multiplies the step
    // back in and so gives the distance, 0.04. A negative direction runs both backwards, and the
    // offset is never reset here.
    if (ScrewUVController != nullptr)
        ScrewUVController->SetValue({1.0f, stretch, mScrewOffset, ScrewStep * mScrewOffset});
    // The rails get the same stretch but zero offsets, so their texture follows the length without
    // running.
    if (RailsUVController != nullptr) RailsUVController->SetValue({1.0f, stretch, 0.0f, 0.0f});
}

void ActuatorView::Declare(ClassTable& table) {
    table.Class<ActuatorView>("ActuatorView")
        .Field("Model", &ActuatorView::Model)
        .Field("ScrewMesh", &ActuatorView::ScrewMesh)
        .Field("Platform", &ActuatorView::Platform)
        .Field("Rails", &ActuatorView::Rails)
        .Field("Screw", &ActuatorView::Screw)
        .Field("ScrewStep", &ActuatorView::ScrewStep)
        .Field("ScrewUVController", &ActuatorView::ScrewUVController)
        .Field("RailsUVController", &ActuatorView::RailsUVController);
}

} // namespace Assets::Scripts::LevelObjects::Views
