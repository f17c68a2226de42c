#include "game/effects/BubbleSpeakEffect.h"

#include "game/common/classes/ClassTable.h"
#include "host/audio/AudioSource.h"
#include "host/content/ClassTableFields.h"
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

void BubbleSpeakEffect::Declare(ClassTable& table) {
    table.Class<BubbleSpeakEffect>("BubbleSpeakEffect")
        .Field("Root", &BubbleSpeakEffect::Root)
        .Field("Talk", &BubbleSpeakEffect::Talk);
}

} // namespace Assets::Scripts::Effects
