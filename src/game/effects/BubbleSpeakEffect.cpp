#include "game/effects/BubbleSpeakEffect.h"

#include "game/common/classes/ClassTable.h"
#include "host/audio/AudioSource.h"
#include "host/content/ClassTableFields.h"
#include "host/content/Instantiate.h"
#include "host/core/Quaternion.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"

namespace Assets::Scripts::Effects {

void BubbleSpeakEffect::Activate(const std::string& text) {
    mText = text;
    ++mActivations;
    if (Talk != nullptr) Talk->Play();
}

void BubbleSpeakEffect::Stop() {
    if (Root != nullptr) Root->SetLocalScale({1.0f, 1.0f, 1.0f});
    if (Talk != nullptr) Talk->Stop();
}

BubbleSpeakEffect* BubbleSpeakEffect::MakeInstance(const BubbleSpeakEffect& reference,
                                                   Host::Transform& anchor, const std::string& ownerName,
                                                   Host::Transform* root) {
    Host::SceneObject* holder = Host::SceneObject::Create("SpeakEffectClone_" + ownerName, &anchor);
    holder->transform().SetLocalPosition(Host::Vector3::zero());
    holder->transform().SetLocalRotation(Host::Quaternion::identity());
    BubbleSpeakEffect* made = Host::Instantiate(reference, &holder->transform());
    made->Root = root;
    if (const Host::AudioSource* talk = reference.Talk)
        made->Talk = Host::Instantiate(*talk, &holder->transform());
    return made;
}

void BubbleSpeakEffect::Declare(ClassTable& table) {
    table.Class<BubbleSpeakEffect>("BubbleSpeakEffect")
        .Field("Root", &BubbleSpeakEffect::Root)
        .Field("Talk", &BubbleSpeakEffect::Talk);
}

} // namespace Assets::Scripts::Effects
