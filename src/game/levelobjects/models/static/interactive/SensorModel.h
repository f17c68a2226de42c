/*
 * Declares a plate whose state is driven by physics contacts: the trigger exists between enabling
 * and disabling, and OnContact updates the body list, then the two flags, then tells listeners and
 * ports. The label is plain data here, while a new colour group also causes a rebuild.
 */
#pragma once

#include "game/levelobjects/models/common/IColorGroup.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/common/ports/IPort.h"
#include "nodus/base/Event.h"
#include "nodus/physics/PxFwd.h"
#include "nodus/physics/PxLayer.h"

#include <string>
#include <vector>

namespace Assets::Scripts::LevelObjects::Models::Static::Interactive {

// A floor plate: it signals when the first body that presses surfaces steps on it and when the last one
// leaves. It is not usable; contact alone moves it.
class SensorModel : public Common::Primary<Common::PositionedModel>,
                    public virtual Common::IOutPorts,
                    public virtual Common::IColorGroup {
public:
    Nodus::Event<> OnPressStateChanged;

    // Editor-set.
    std::string mLabel;
    Core::Gameplay::ColorGroup mColorGroup = Core::Gameplay::ColorGroup::Red;
    Common::OutPort* StartOfContactPort = nullptr;
    Common::OutPort* EndOfContactPort = nullptr;

    bool IsPressed() const { return mIsPressed; }
    // Overrides the visible flag alone: no event, no port, and mSomethingIn stays, so the value
    // holds until the plate next fills, empties or is disabled.
    void SetIsPressed(bool pressed) { mIsPressed = pressed; }
    Nodus::Physics::PxBody* Trigger() const { return mTrigger; }

    Core::Gameplay::ColorGroup GetColorGroup() const override { return mColorGroup; }
    void SetColorGroup(Core::Gameplay::ColorGroup group) override;
    // Start first, then end; a port left unset appears as null.
    std::vector<Common::OutPort*> GetOutPorts() override { return {StartOfContactPort, EndOfContactPort}; }
    const std::string& GetLabel() const override { return mLabel; }
    void SetLabel(const std::string& label) override { mLabel = label; }

    void OnContact(Nodus::Physics::PxBody* first, Nodus::Physics::PxBody* second, Nodus::Physics::PxContact contact);

    void OnManagedEnable() override;
    void OnManagedDisable() override;

    static void Declare(ClassTable& table);

private:
    Nodus::Physics::PxBody* mTrigger = nullptr;
    // Not owned; one entry per Begin contact not yet ended.
    std::vector<Nodus::Physics::PxBody*> mBodiesIn;
    // The last state OnContact derived from the list, kept apart from mIsPressed, which
    // SetIsPressed can change.
    bool mSomethingIn = false;
    bool mIsPressed = false;
};

} // namespace Assets::Scripts::LevelObjects::Models::Static::Interactive
