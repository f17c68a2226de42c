#include "game/levelobjects/models/heromisc/FakeHeroModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/effects/AudioSourceExtended.h"
#include "game/effects/BubbleSpeakEffect.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "host/content/ClassTableFields.h"
#include "host/core/SceneObject.h"
#include "nodus/base/Exceptions.h"

namespace Assets::Scripts::LevelObjects::Models::HeroMisc {

void FakeHeroModel::ManagedAwake() {
    // Both are dereferenced below, so a missing one fails here first. ModelTransform is passed on
    // as a pointer and is not checked.
    if (SpeakEffectReference == nullptr || SpeechAnchor == nullptr) throw Nodus::NullReferenceException();
    mSpeakEffectInstance = Effects::BubbleSpeakEffect::MakeInstance(*SpeakEffectReference, *SpeechAnchor,
                                                                    sceneObject().name(), ModelTransform);
}

Host::Color FakeHeroModel::GetColor() const {
    return HeroModel::DialogBorderColor;
}

Host::Routine FakeHeroModel::MakeSomething(Common::SpeechActorActions, const void*) {
    // This is no coroutine, so the exception leaves the call itself, before a routine exists.
    throw Nodus::NotImplementedException();
}

void FakeHeroModel::SetActive(bool value) {
    sceneObject().SetActive(value);
}

bool FakeHeroModel::GetActive() const {
    return sceneObject().activeSelf();
}

void FakeHeroModel::Declare(ClassTable& table) {
    table.Class<FakeHeroModel>("FakeHeroModel")
        .Field("SpeakEffectReference", &FakeHeroModel::SpeakEffectReference)
        .Field("SpeechAnchor", &FakeHeroModel::SpeechAnchor)
        .Field("ModelTransform", &FakeHeroModel::ModelTransform);
}

} // namespace Assets::Scripts::LevelObjects::Models::HeroMisc
