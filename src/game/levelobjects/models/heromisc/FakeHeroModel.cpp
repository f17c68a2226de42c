#include "game/levelobjects/models/heromisc/FakeHeroModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/effects/AudioSourceExtended.h"
#include "game/effects/BubbleSpeakEffect.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "host/content/ClassTableFields.h"
#include "host/content/Instantiate.h"
#include "host/core/Quaternion.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "nodus/base/Exceptions.h"

namespace Assets::Scripts::LevelObjects::Models::HeroMisc {

void FakeHeroModel::ManagedAwake() {
    if (SpeakEffectReference == nullptr || SpeechAnchor == nullptr) throw Nodus::NullReferenceException();
    Host::SceneObject* holder = Host::SceneObject::Create("SpeakEffectClone_" + sceneObject().name(), SpeechAnchor);
    holder->transform().SetLocalPosition(Host::Vector3::zero());
    holder->transform().SetLocalRotation(Host::Quaternion::identity());
    mSpeakEffectInstance = Host::Instantiate(*SpeakEffectReference, &holder->transform());
    mSpeakEffectInstance->Root = ModelTransform;
    if (const Effects::AudioSourceExtended* talk = SpeakEffectReference->Talk)
        mSpeakEffectInstance->Talk = Host::Instantiate(*talk, &holder->transform());
}

Host::Color FakeHeroModel::GetColor() const {
    return HeroModel::DialogBorderColor;
}

Host::Routine FakeHeroModel::MakeSomething(Common::SpeechActorActions, const void*) {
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
