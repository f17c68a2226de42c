/*
 * Gives a scene object a speech bubble, a dialog colour and an on/off switch behind the speech and
 * activity interfaces; ManagedAwake has to run first, as GetSpeakEffect returns null until then.
 */
#include "game/levelobjects/models/mobs/FakeFatBotModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/effects/BubbleSpeakEffect.h"
#include "game/levelobjects/models/mobs/FatBotModel.h"
#include "host/content/ClassTableFields.h"
#include "host/core/SceneObject.h"
#include "nodus/base/Exceptions.h"

namespace Assets::Scripts::LevelObjects::Models::Mobs {

void FakeFatBotModel::ManagedAwake() {
    if (SpeakEffectReference == nullptr || SpeechAnchor == nullptr) throw Nodus::NullReferenceException();
    mSpeakEffectInstance = Effects::BubbleSpeakEffect::MakeInstance(*SpeakEffectReference, *SpeechAnchor,
                                                                    sceneObject().name(), ModelTransform);
}

// Shares the robot's constant, so a change of its dialog colour reaches the double too.
Host::Color FakeFatBotModel::GetColor() const {
    return FatBotModel::DialogBorderColor;
}

// With no co_await or co_return in the body this is a plain function, so it throws at the call
// itself and not when a routine is awaited.
Host::Routine FakeFatBotModel::MakeSomething(Common::SpeechActorActions, const void*) {
    throw Nodus::NotImplementedException();
}

void FakeFatBotModel::SetActive(bool value) {
    sceneObject().SetActive(value);
}

bool FakeFatBotModel::GetActive() const {
    return sceneObject().activeSelf();
}

void FakeFatBotModel::Declare(ClassTable& table) {
    table.Class<FakeFatBotModel>("FakeFatBotModel")
        .Field("SpeakEffectReference", &FakeFatBotModel::SpeakEffectReference)
        .Field("SpeechAnchor", &FakeFatBotModel::SpeechAnchor)
        .Field("ModelTransform", &FakeFatBotModel::ModelTransform);
}

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
