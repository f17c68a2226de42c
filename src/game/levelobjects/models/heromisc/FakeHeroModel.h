#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/IActive.h"
#include "game/levelobjects/models/common/ISpeechActor.h"
#include "host/core/SceneComponent.h"

namespace Assets::Scripts::LevelObjects::Models::HeroMisc {

// The hero's cut-scene double in scenes without a playable hero: it speaks in dialogs through a speech
// bubble of its own, and hands nothing over.
class FakeHeroModel : public Host::SceneComponent,
                      public virtual Common::ISpeechActor,
                      public virtual Common::IActive {
public:
    // Editor-set.
    Effects::BubbleSpeakEffect* SpeakEffectReference = nullptr;
    Host::Transform* SpeechAnchor = nullptr;
    Host::Transform* ModelTransform = nullptr;

    // Once, by the script that uses the double: the bubble made from the template under the speech anchor,
    // pulsing the model, with a talk sound of its own.
    void ManagedAwake();

    Host::Transform* GetSpeechAnchor() override { return SpeechAnchor; }
    Effects::BubbleSpeakEffect* GetSpeakEffect() override { return mSpeakEffectInstance; }
    Host::Color GetColor() const override;
    // NotImplementedException: the double cannot hand over items.
    Host::Routine MakeSomething(Common::SpeechActorActions action, const void* sender) override;
    void SetActive(bool value) override;
    bool GetActive() const override;

    static void Declare(ClassTable& table);

private:
    Effects::BubbleSpeakEffect* mSpeakEffectInstance = nullptr;
};

} // namespace Assets::Scripts::LevelObjects::Models::HeroMisc
