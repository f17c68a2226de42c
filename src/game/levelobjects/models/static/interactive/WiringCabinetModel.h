/*
 * Declares the fuse-repaired cabinet and the interface to its two quest keys. The keys are read at
 * different times: the fuse key when CanInteract is asked, the result key when the cabinet is
 * enabled. mRestored links the two paths, as it is set either by Restore or by a completed result
 * quest, and it blocks further use.
 */
#pragma once

#include "game/levelobjects/models/common/IColorGroup.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/common/ports/IPort.h"
#include "game/levelobjects/models/heromisc/IInteracting.h"
#include "game/levelobjects/models/heromisc/InteractionTrigger.h"
#include "nodus/base/Event.h"
#include "nodus/base/GuidEx.h"

#include <string>
#include <vector>

namespace Assets::Scripts::LevelObjects::Models::Static::Interactive {

// Access to the quest keys that connect a cabinet with progress. The getters return references, so
// a caller that must keep a key past a later setter call or past the cabinet's life needs its own
// copy.
class IWiringCabinet {
public:
    virtual ~IWiringCabinet() = default;

    virtual const Nodus::GuidEx& GetFuseName() const = 0;
    virtual void SetFuseName(const Nodus::GuidEx& id) = 0;
    virtual const Nodus::GuidEx& GetResultName() const = 0;
    virtual void SetResultName(const Nodus::GuidEx& id) = 0;
};

// A broken wiring cabinet the hero repairs with a fuse: usable once the fuse's quest is done, never again
// once restored.
class WiringCabinetModel : public Common::Primary<Common::PositionedModel>,
                           public virtual Common::IOutPorts,
                           public virtual Common::IColorGroup,
                           public virtual HeroMisc::IInteractingObject,
                           public virtual IWiringCabinet {
public:
    // Raised by Restore, but not when enabling finds the result quest done, so a view has to read
    // Restored() for its starting state.
    Nodus::Event<> OnRestoredStateChanged;

    // Editor-set: the quest key of the fuse, and of the repaired circuit.
    Nodus::GuidEx mFuseName;
    Nodus::GuidEx mResultName;
    Core::Gameplay::ColorGroup mColorGroup = Core::Gameplay::ColorGroup::Red;
    std::string mLabel;
    Common::OutPort* SignalPort = nullptr;
    Host::Transform* InteractionAnchor = nullptr;

    bool Restored() const { return mRestored; }
    Nodus::Physics::PxBody* Trigger() const { return mTrigger.Body(); }

    Host::Transform* InteractionPoint() override { return InteractionAnchor; }
    Host::Transform* Transform() override { return &transform(); }
    bool CanInteract() override;
    Core::Gameplay::ColorGroup GetColorGroup() const override { return mColorGroup; }
    void SetColorGroup(Core::Gameplay::ColorGroup group) override;
    const Nodus::GuidEx& GetFuseName() const override { return mFuseName; }
    void SetFuseName(const Nodus::GuidEx& id) override { mFuseName = id; }
    const Nodus::GuidEx& GetResultName() const override { return mResultName; }
    // A key set after enabling has no effect until the cabinet is enabled again.
    void SetResultName(const Nodus::GuidEx& id) override { mResultName = id; }
    // Holds one entry even when the port is unset, and that entry is then null.
    std::vector<Common::OutPort*> GetOutPorts() override { return {SignalPort}; }
    const std::string& GetLabel() const override { return mLabel; }
    void SetLabel(const std::string& label) override { mLabel = label; }

    // The hero's cabinet use, at its action point.
    void Restore();

    void OnManagedEnable() override;
    void OnManagedDisable() override;

    static void Declare(ClassTable& table);

private:
    HeroMisc::InteractionTrigger mTrigger;
    // Nothing in the class sets it back to false, so it outlasts disabling.
    bool mRestored = false;
};

} // namespace Assets::Scripts::LevelObjects::Models::Static::Interactive
