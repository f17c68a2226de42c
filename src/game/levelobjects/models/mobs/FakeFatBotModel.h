#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/IActive.h"
#include "game/levelobjects/models/common/ISpeechActor.h"
#include "host/core/SceneComponent.h"

namespace Assets::Scripts::LevelObjects::Models::Mobs {

// The robot companion's cut-scene double where the robot is no level object: it speaks in the robot's colour
// through a bubble of its own, and is shown or hidden; nothing more.
class FakeFatBotModel : public Host::SceneComponent,
                        public virtual Common::ISpeechActor,
                        public virtual Common::IActive {
public:
    // Editor-set.
    Effects::BubbleSpeakEffect* SpeakEffectReference = nullptr;
    Host::Transform* SpeechAnchor = nullptr;
    Host::Transform* ModelTransform = nullptr;

    // Once, by the script that uses the double: its bubble under the speech anchor, pulsing the model.
    void ManagedAwake();

    Host::Transform* GetSpeechAnchor() override { return SpeechAnchor; }
    Effects::BubbleSpeakEffect* GetSpeakEffect() override { return mSpeakEffectInstance; }
    Host::Color GetColor() const override;
    // NotImplementedException: the double acts out nothing.
    Host::Routine MakeSomething(Common::SpeechActorActions action, const void* sender) override;
    void SetActive(bool value) override;
    bool GetActive() const override;

    static void Declare(ClassTable& table);

private:
    Effects::BubbleSpeakEffect* mSpeakEffectInstance = nullptr;
};

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
