/*
 * Sends a camera shake to the receivers of one game and ends it after a fixed time. ManagedEnable
 * names the transform to follow, Activate starts the timer and hands this source to each joined
 * receiver, and Update, which runs while the component is enabled, takes the source back from them
 * when the time is up.
 */
#include "game/effects/CameraShakeSource.h"

#include "game/common/classes/ClassTable.h"
#include "game/effects/CameraShakeReceiver.h"
#include "game/effects/LevelGame.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Engine.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/time/Time.h"

namespace Assets::Scripts::Effects {

Host::Transform* CameraShakeSource::Source() const {
    // mSource alone would not show that the transform is gone, so the watched scene object decides
    // whether it is handed out.
    return mSourceObject.get() != nullptr ? mSource : nullptr;
}

void CameraShakeSource::ManagedEnable(Host::Transform& source) {
    mSource = &source;
    mSourceObject = &source.sceneObject();
    SetEnabled(false);
}

Core::GameContext* CameraShakeSource::Game() {
    // The level it lies under does not change while it lives.
    if (!mGameLooked) {
        mGame = LevelGame(sceneObject());
        // The flag, not the pointer, marks the lookup as done, so a source for which no game was
        // found does not search again on every blow.
        mGameLooked = true;
    }
    return mGame;
}

void CameraShakeSource::Activate() {
    ++mActivations;
    SetEnabled(true);
    mTimer = 0.0f;
    mCurrentDuration = Duration;
    Core::GameContext* game = Game();
    if (game == nullptr) return;
    for (CameraShakeReceiver* receiver : CameraShakeReceiver::ReceiversOf(*game)) receiver->AddSource(*this);
}

void CameraShakeSource::Update() {
    mTimer += Host::Engine::Current().time().deltaTime();
    if (!(mTimer > mCurrentDuration)) return;
    SetEnabled(false);
    if (Core::GameContext* game = Game())
        for (CameraShakeReceiver* receiver : CameraShakeReceiver::ReceiversOf(*game)) receiver->RemoveSource(*this);
}

void CameraShakeSource::Declare(ClassTable& table) {
    table.Class<CameraShakeSource>("CameraShakeSource")
        .Field("Distance", &CameraShakeSource::Distance)
        .Field("Amount", &CameraShakeSource::Amount)
        .Field("Duration", &CameraShakeSource::Duration)
        .Field("Attenuation", &CameraShakeSource::Attenuation);
}

} // namespace Assets::Scripts::Effects
