/*
 * Links terminal, programmer and caption-table models to their animations, sounds, texts and
 * pictures. The terminal and programmer views subscribe to model events when enabled, and the
 * handlers then switch objects, clips and sounds. The caption table instead pulls its data from
 * the model in Rebuild and refreshes its caption alone on a language change. Scene references are
 * tested before use, so a view works with parts left unset.
 */
#include "game/levelobjects/views/TerminalViews.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/GameContext.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/effects/AudioSourceExtended.h"
#include "game/effects/BubbleSpeakEffect.h"
#include "game/effects/materials/Texture2DSetter.h"
#include "game/levelobjects/models/static/interactive/TerminalModels.h"
#include "game/levelobjects/models/static/props/CaptionTableModel.h"
#include "host/animation/Animation.h"
#include "host/animation/AnimationClip.h"
#include "host/content/ClassTableFields.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/render/Material.h"
#include "host/render/MeshRenderer.h"
#include "host/render/TextMesh.h"
#include "host/render/Texture2D.h"

namespace Assets::Scripts::LevelObjects::Views {

using Models::Static::Interactive::ProgrammingState;

namespace TerminalViews {

void Show(Host::SceneObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

} // namespace TerminalViews

void TerminalView::OnManagedEnable() {
    // Dropping the old subscriptions first means that enabling twice never leaves two handlers,
    // and enabling with no Model leaves none.
    OnManagedDisable();
    if (Model == nullptr) return;
    mWorkStateChanged = Model->OnWorkStateChanged.Subscribe([this](bool work) { Model_OnWorkStateChanged(work); });
    mStartTurnOn = Model->OnStartTurnOn.Subscribe([this] { ModelOnStartTurnOn(); });
    // The effect is looked up only here, so one given to the model later moves the mouth only
    // after the next enable.
    if (Model->SpeakEffect != nullptr)
        mSpeakEffectUpdate = Model->SpeakEffect->OnUpdate.Subscribe([this] { SpeakEffectOnUpdate(); });
}

void TerminalView::OnManagedDisable() {
    // The handlers capture a bare this, so the subscriptions must end before the view does.
    mWorkStateChanged.Reset();
    mStartTurnOn.Reset();
    mSpeakEffectUpdate.Reset();
}

void TerminalView::Model_OnWorkStateChanged(bool work) {
    TerminalViews::Show(Status, work);
    TerminalViews::Show(Screens, work);
}

void TerminalView::ModelOnStartTurnOn() {
    // Counts the event even when there is no animation to play.
    ++mTurnOns;
    if (TurnOnAnimation != nullptr) TurnOnAnimation->Play();
}

void TerminalView::SpeakEffectOnUpdate() {
    // Model and SpeakEffect go unchecked because this subscription is made only when both are set;
    // neither may be cleared while it lives. A scale of exactly MouthOpenScale counts as closed.
    const Host::Transform* root = Model->SpeakEffect->Root;
    if (root != nullptr) TerminalViews::Show(MouthRoot, root->localScale().x > MouthOpenScale);
}

void TerminalView::Declare(ClassTable& table) {
    table.Class<TerminalView>("TerminalView")
        .Field("Model", &TerminalView::Model)
        .Field("Status", &TerminalView::Status)
        .Field("TurnOnAnimation", &TerminalView::TurnOnAnimation)
        .Field("Screens", &TerminalView::Screens)
        .Field("MouthRoot", &TerminalView::MouthRoot);
}

void ProgrammerView::OnManagedEnable() {
    // Reset stands before the null test so that a view that has lost its Model also loses its old
    // handler.
    mWorkStateChanged.Reset();
    if (Model != nullptr)
        mWorkStateChanged =
            Model->OnWorkStateChanged.Subscribe([this](ProgrammingState state) { Model_OnWorkStateChanged(state); });
}

void ProgrammerView::Model_OnWorkStateChanged(ProgrammingState state) {
    mState = state;
    switch (state) {
    // None is recorded in mState but leaves running clips and sounds as they are.
    case ProgrammingState::None: break;
    case ProgrammingState::Execute:
        // Programming is queued behind Prepare, so without Prepare neither clip starts, while both
        // sounds still do.
        if (ClipAnimation != nullptr && Prepare != nullptr) {
            ClipAnimation->Play(Prepare->name());
            if (Programming != nullptr) ClipAnimation->PlayQueued(Programming->name());
        }
        if (PrepareSound != nullptr) PrepareSound->Play(0.0f, 0.0f);
        // The first argument is the length of Prepare, when the queued clip takes over: a 1.5 s
        // clip gives Play(1.5, 0.3), no clip gives Play(0, 0.3).
        if (WorkSound != nullptr) WorkSound->Play(Prepare != nullptr ? Prepare->length : 0.0f, 0.3f);
        break;
    case ProgrammingState::Stop:
        // Stop here is the view's clip, not the enumerator in the case label.
        if (ClipAnimation != nullptr && Stop != nullptr) ClipAnimation->Play(Stop->name());
        if (PrepareSound != nullptr) PrepareSound->Stop(0.0f, 0.3f);
        if (WorkSound != nullptr) WorkSound->Stop(0.0f, 0.3f);
        break;
    }
}

void ProgrammerView::Declare(ClassTable& table) {
    table.Class<ProgrammerView>("ProgrammerView")
        .Field("Model", &ProgrammerView::Model)
        .Field("ClipAnimation", &ProgrammerView::ClipAnimation)
        .Field("Prepare", &ProgrammerView::Prepare)
        .Field("Programming", &ProgrammerView::Programming)
        .Field("Stop", &ProgrammerView::Stop)
        .Field("PrepareSound", &ProgrammerView::PrepareSound)
        .Field("WorkSound", &ProgrammerView::WorkSound);
}

bool CaptionTableView::CaptionShown() const {
    // activeSelf reads the object's own flag, so this can be true under an inactive parent.
    return Caption != nullptr && Caption->sceneObject().activeSelf();
}

bool CaptionTableView::PictureShown() const {
    return BaseImageSetter != nullptr && BaseImageSetter->sceneObject().activeSelf();
}

void CaptionTableView::OnManagedEnable() {
    OnManagedDisable();
    // Runs before the Model test, so the override applies without a model too. It replaces the
    // renderer's whole material list with one entry.
    if (CaptionRenderer != nullptr && CaptionOverrideMaterial != nullptr &&
        CaptionRenderer->sharedMaterial() != CaptionOverrideMaterial)
        CaptionRenderer->sharedMaterials = {CaptionOverrideMaterial};
    if (Model == nullptr) return;
    // The pointer is kept so that disabling removes the view from the same Texts it was added to,
    // even if Model has changed since.
    mTexts = &Model->Game().Texts();
    mTexts->Add(this);
}

void CaptionTableView::OnManagedDisable() {
    if (mTexts != nullptr) mTexts->Remove(this);
    // Null marks the view as unregistered, which makes a repeated disable do nothing.
    mTexts = nullptr;
}

void CaptionTableView::Rebuild() {
    UpdatePicture();
    UpdateCaption();
}

void CaptionTableView::ChangeLocalization() {
    UpdateCaption();
}

void CaptionTableView::UpdatePicture() {
    if (Model == nullptr || BaseImageSetter == nullptr) return;
    Host::Texture* image = Model->GetBaseImage();
    if (image != nullptr) BaseImageSetter->SetValue(dynamic_cast<Host::Texture2D*>(image));
    // With no image the object is hidden and the setter keeps its last texture.
    BaseImageSetter->sceneObject().SetActive(image != nullptr);
}

void CaptionTableView::UpdateCaption() {
    if (Model == nullptr || Caption == nullptr) return;
    const Nodus::GuidEx id = Model->GetGuid();
    // Tested before any language is needed, so an empty id hides the caption even without a level.
    if (id == Nodus::GuidEx::Empty) {
        Caption->sceneObject().SetActive(false);
        return;
    }
    // Before it is enabled the view knows no language yet: the level's game gives it, and without a level
    // the caption stands as it is.
    if (mTexts == nullptr && Model->Level() == nullptr) return;
    // Model->Game() is reached only when the test above has found a level.
    Core::Localization::Texts& texts = mTexts != nullptr ? *mTexts : Model->Game().Texts();
    Caption->text = texts.GetText(id);
    Caption->characterSize = Model->GetCharacterSize();
    Caption->color = Model->GetCharactersColor();
    // Undoes the hiding left by an earlier empty id.
    Caption->sceneObject().SetActive(true);
}

void CaptionTableView::Declare(ClassTable& table) {
    table.Class<CaptionTableView>("CaptionTableView")
        .Field("Model", &CaptionTableView::Model)
        .Field("CaptionRenderer", &CaptionTableView::CaptionRenderer)
        .Field("CaptionOverrideMaterial", &CaptionTableView::CaptionOverrideMaterial)
        .Field("BaseImageSetter", &CaptionTableView::BaseImageSetter)
        .Field("Caption", &CaptionTableView::Caption);
}

} // namespace Assets::Scripts::LevelObjects::Views
