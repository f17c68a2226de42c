/*
 * Listens, while enabled, for the first finding of its secret and answers with a sound, a particle
 * effect and a label on the level's interface, in that order.
 */
#include "game/levelobjects/views/SecretView.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/ILevelInterface.h"
#include "game/effects/AudioSourceExtended.h"
#include "game/core/gameplay/Level.h"
#include "game/levelobjects/models/static/SecretModel.h"
#include "host/content/ClassTableFields.h"
#include "host/particles/ParticleSystem.h"

namespace Assets::Scripts::LevelObjects::Views {

void SecretView::OnManagedEnable() {
    // Runs before the null check, so enabling again with the model cleared leaves no old
    // subscription behind.
    OnManagedDisable();
    if (Model == nullptr) return;
    mFound = Model->OnSecretFirstFound.Subscribe([this] { OnFound(); });
}

void SecretView::OnManagedDisable() {
    mFound.Reset();
}

void SecretView::OnFound() {
    ++mFoundCount;
    if (Sound != nullptr) Sound->Play(0.0f, 0.0f);
    if (FoundEffect != nullptr) FoundEffect->Play();
    // Just the label depends on the level; the sound and effect have been started by now.
    if (Model == nullptr || Model->Level() == nullptr) return;
    if (Core::Gameplay::ILevelInterface* hud = Model->Level()->InterfacePart())
        hud->ShowSecretFoundLabel(Model->GetVariableName());
}

void SecretView::Declare(ClassTable& table) {
    table.Class<SecretView>("SecretView")
        .Field("Model", &SecretView::Model)
        .Field("Sound", &SecretView::Sound)
        .Field("FoundEffect", &SecretView::FoundEffect);
}

} // namespace Assets::Scripts::LevelObjects::Views
