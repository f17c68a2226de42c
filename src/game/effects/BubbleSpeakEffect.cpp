#include "game/effects/BubbleSpeakEffect.h"

#include "game/common/classes/ClassTable.h"
#include "host/audio/AudioSource.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::Effects {

void BubbleSpeakEffect::Activate(const std::string& text) {
    mText = text;
    ++mActivations;
    if (Talk != nullptr) Talk->Play();
}

void BubbleSpeakEffect::Declare(ClassTable& table) {
    table.Class<BubbleSpeakEffect>("BubbleSpeakEffect")
        .Field("Root", &BubbleSpeakEffect::Root)
        .Field("Talk", &BubbleSpeakEffect::Talk);
}

} // namespace Assets::Scripts::Effects
