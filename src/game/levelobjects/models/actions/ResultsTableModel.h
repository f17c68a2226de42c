#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/gameplay/HeroLevelStatistics.h"
#include "game/levelobjects/models/common/ILabel.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/common/ports/IPort.h"
#include "host/core/Ref.h"
#include "host/core/Routine.h"
#include "nodus/base/Subscription.h"

#include <string>
#include <vector>

namespace Assets::Scripts::Core::Gameplay {
class IResultsScreen;
}

namespace Assets::Scripts::LevelObjects::Models::Actions {

// Shows the results screen of the level's run when its in-port is signalled and acts on the player's choice:
// Repeat takes the level's repeat route, Home signals HidePort. The run's statistics start when the block is
// enabled and are completed each time the screen opens. The sequence belongs to the block: disabled or
// destroyed (the level ends, the application quits), it closes a screen still standing and neither repeats
// nor signals.
class ResultsTableModel : public Common::Primary<Common::PositionedModel>,
                          public virtual Common::IOutPorts,
                          public virtual Common::ILabel,
                          public virtual Common::IInPorts {
public:
    std::string mLabel = "ResultTable";
    Common::InPort* ShowPort = nullptr;
    Common::OutPort* HidePort = nullptr;
    Core::Gameplay::IResultsScreen* InteractionUITemplate = nullptr;

    const Core::Gameplay::HeroLevelStatistics& Statistics() const { return mStatistics; }
    // The screen shown now, or none.
    Core::Gameplay::IResultsScreen* InteractionUI() const { return mInteractionUI.get(); }

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    std::vector<Common::OutPort*> GetOutPorts() override { return {HidePort}; }
    const std::string& GetLabel() const override { return mLabel; }
    void SetLabel(const std::string& label) override { mLabel = label; }
    std::vector<Common::InPort*> GetInPorts() override { return {ShowPort}; }

    // Starts the results sequence unless a screen is open already.
    void OnHighInPort();

    static void Declare(ClassTable& table);

private:
    Host::Routine ResultsSequence();
    // Takes a screen still standing off the interface and destroys it.
    void CloseScreen();

    Core::Gameplay::HeroLevelStatistics mStatistics;
    Host::Ref<Core::Gameplay::IResultsScreen> mInteractionUI;
    Host::RoutineHandle mSequence;
    bool mResult = false;
    bool mRepeat = false;
    Nodus::Subscription mHomeClick;
    Nodus::Subscription mRepeatClick;
};

} // namespace Assets::Scripts::LevelObjects::Models::Actions
