#pragma once

#include "game/levelobjects/models/common/ports/IPort.h"
#include "game/levelobjects/models/logic/BlockAccessors.h"
#include "game/levelobjects/models/static/lamps/ILightSpot.h"
#include "game/levelobjects/models/static/triggers/TriggerModels.h"
#include "nodus/base/Event.h"
#include "nodus/base/GuidEx.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

// A secret of the level: an area trigger bound to one progress key. The first time in a run that a watched
// body begins to touch it, or its Activate port is raised, it records the secret and signals Found; later
// activations of the run do nothing while the progress holds the secret.
class SecretModel : public SimpleTriggerModel,
                    public virtual Logic::IGuidName,
                    public IWholeSize,
                    public virtual Common::IInPorts,
                    public IFirstInitializationInEditor {
public:
    // Activated during this run.
    bool mFound = false;
    Nodus::Event<> OnSecretFirstFound;
    // The secret's progress key.
    Nodus::GuidEx mVariableName;
    Common::InPort* ActivatePort = nullptr;
    Common::InPort* OnPort = nullptr;
    Common::InPort* OffPort = nullptr;
    Common::OutPort* FoundPort = nullptr;

    void Activate();
    void OnHighActivatePort() { Activate(); }
    void OnHighOnPort() { CreateTrigger(); }
    void OnHighOffPort() { DestroyTrigger(); }

    Nodus::GuidEx GetVariableName() const override { return mVariableName; }
    void SetVariableName(Nodus::GuidEx name) override { mVariableName = name; }
    std::vector<Common::InPort*> GetInPorts() override { return {ActivatePort, OnPort, OffPort}; }
    // The contact ports of the trigger are not offered.
    std::vector<Common::OutPort*> GetOutPorts() override { return {FoundPort}; }
    Nodus::Vector2f GetWholeSize() const override;
    void SetWholeSize(const Nodus::Vector2f& size) override;
    // A fresh key when it has none, and only the hero watched.
    void FirstInitializationInEditor() override;

    void OnManagedEnable() override;
    void OnManagedDisable() override;

    static void Declare(ClassTable& table);

private:
    Nodus::Subscription mBegin;
};

} // namespace Assets::Scripts::LevelObjects::Models::Static
