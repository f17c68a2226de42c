#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/actions/ActionAccessors.h"
#include "game/levelobjects/models/common/IActive.h"
#include "game/levelobjects/models/common/IExternalLabels.h"
#include "game/levelobjects/models/common/ILabel.h"
#include "game/levelobjects/models/common/IReversal.h"
#include "game/levelobjects/models/common/InitializationData.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/common/ports/IPort.h"
#include "host/core/Vector3.h"
#include "nodus/base/Subscription.h"

#include <string>
#include <vector>

namespace Host {
class SceneObject;
}

namespace Assets::Scripts::LevelObjects::Models::Actions {

// Switches a scene object off (Deactivate) and off-and-on again (Activate), so that what it starts on
// activation starts anew even when it was on.
class ActivatorModel : public Common::Primary<Common::PositionedModel>,
                       public virtual Common::IInPorts,
                       public virtual IActivator {
public:
    Host::SceneObject* mTarget = nullptr;
    Common::InPort* ActivatePort = nullptr;
    Common::InPort* DeactivatePort = nullptr;

    Host::SceneObject* GetTarget() const override { return mTarget; }
    void SetTarget(Host::SceneObject* target) override { mTarget = target; }
    std::vector<Common::InPort*> GetInPorts() override { return {ActivatePort, DeactivatePort}; }

    void OnHighActivatePort();
    void OnHighDeactivatePort();
    void OnLowActivatePort() {}
    void OnLowDeactivatePort() {}

    static void Declare(ClassTable& table);
};

// Switches an effect object placed beside it: On restarts it, Off stops it.
class EffectModel : public Common::Primary<Common::PositionedModel>,
                    public virtual Common::IInPorts,
                    public virtual Common::IActive,
                    public virtual IOffset3 {
public:
    Common::InPort* mOnPort = nullptr;
    Common::InPort* mOffPort = nullptr;
    Host::SceneObject* mEffect = nullptr;
    Host::Vector3 mOffset;
    // Moved to the offset when the block is enabled.
    Host::SceneObject* mModelRoot = nullptr;

    void OnManagedEnable() override;
    std::vector<Common::InPort*> GetInPorts() override { return {mOnPort, mOffPort}; }
    // The effect is switched off first, so that switching it on restarts it.
    void SetActive(bool value) override;
    bool GetActive() const override;
    // A new offset takes effect at the next enable.
    Host::Vector3 GetOffset() const override { return mOffset; }
    void SetOffset(Host::Vector3 offset) override { mOffset = offset; }

    void OnHighOnPort() { SetActive(true); }
    void OnHighOffPort() { SetActive(false); }

    static void Declare(ClassTable& table);
};

// Reports when an object of the watched label is made (Create) or destroyed (Destroy); at binding it tells
// the circuit whether one is there. A blank watched label keeps it silent.
class CreateDestroyModel : public Common::Primary<Common::PositionedModel>,
                           public virtual Common::ILabel,
                           public virtual Common::IOutPorts,
                           public virtual IExternalLabel {
public:
    std::string mLabel;
    std::string mExternalLabel;
    Common::OutPort* CreatePort = nullptr;
    Common::OutPort* DestroyPort = nullptr;

    void OnManagedEnable() override;
    void Binding() override;
    void OnManagedDisable() override;
    std::vector<Common::OutPort*> GetOutPorts() override { return {CreatePort, DestroyPort}; }
    const std::string& GetLabel() const override { return mLabel; }
    void SetLabel(const std::string& label) override { mLabel = label; }
    std::string GetExternalLabel() const override { return mExternalLabel; }
    void SetExternalLabel(const std::string& label) override { mExternalLabel = label; }

    static void Declare(ClassTable& table);

private:
    bool Watched(const Common::IModel* model) const;
    void Unsubscribe();

    Nodus::Subscription mCreate;
    Nodus::Subscription mDestroy;
};

// Queues the destruction of every labelled object whose label is in its list.
class DestroyModel : public Common::Primary<Common::PositionedModel>,
                     public virtual Common::IInPorts,
                     public virtual Common::IExternalLabels {
public:
    std::vector<std::string> mLabels;
    Common::InPort* ExecutePort = nullptr;

    std::vector<Common::InPort*> GetInPorts() override { return {ExecutePort}; }
    const std::vector<std::string>& GetExternalLabels() const override { return mLabels; }
    void SetExternalLabels(std::vector<std::string> labels) override { mLabels = std::move(labels); }

    void OnHighExecutePort();

    static void Declare(ClassTable& table);

private:
    std::vector<Common::ILabel*> mFound;
};

// Turns the reversible actor of its label to its facing. The actor is followed by label across the level:
// taken up when one is made, dropped when it is destroyed; the turning routine belongs to the block.
class ReversalModel : public Common::Primary<Common::PositionedModel>,
                      public virtual Common::IInPorts,
                      public virtual Common::IFlip,
                      public virtual IExternalLabel {
public:
    Common::InPort* Execute = nullptr;
    Nodus::Flip2 mFlip = Nodus::Flip2::No;
    std::string mExternalLabel;

    void OnManagedEnable() override;
    void Binding() override;
    void OnManagedDisable() override;
    std::vector<Common::InPort*> GetInPorts() override { return {Execute}; }
    Nodus::Flip2 GetFlip() const override { return mFlip; }
    void SetFlip(Nodus::Flip2 flip) override { mFlip = flip; }
    std::string GetExternalLabel() const override { return mExternalLabel; }
    void SetExternalLabel(const std::string& label) override { mExternalLabel = label; }
    Common::IReversal* Actor() const { return mObject; }

    void OnHighExecutePort();

    static void Declare(ClassTable& table);

private:
    bool Watched(const Common::IModel* model) const;
    void Unsubscribe();

    Common::IReversal* mObject = nullptr;
    Nodus::Subscription mCreate;
    Nodus::Subscription mDestroy;
};

} // namespace Assets::Scripts::LevelObjects::Models::Actions
