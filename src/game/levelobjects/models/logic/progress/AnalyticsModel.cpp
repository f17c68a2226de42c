/*
 * Sends one analytics event about progress in the level, on the first signal it receives. The
 * handler follows the in-port back to the object that signalled, asks remote configuration whether
 * this scene is collected, and only then gathers the time and sends the event.
 */
#include "game/levelobjects/models/logic/progress/AnalyticsModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/Level.h"
#include "game/core/services/OnlineServicesWrapper.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "host/content/ClassTableFields.h"
#include "nodus/base/Exceptions.h"
#include "nodus/step/Step.h"

namespace Assets::Scripts::LevelObjects::Models::Logic {

std::vector<Common::InPort*> AnalyticsModel::GetInPorts() {
    return {InPort};
}

void AnalyticsModel::OnHighInPortAsync() {
    if (mBlocking) return;
    // Set before any check, so the first signal uses up the report even when configuration
    // declines it or an exception is thrown.
    mBlocking = true;
    // Content wires only positioned objects to this port.
    Common::OutPort* signalled = InPort != nullptr ? InPort->GetOutPort() : nullptr;
    // A dynamic_cast of null gives null, so an absent port, an absent owner and an owner of
    // another type all end in the one check below.
    const auto* reporter =
        dynamic_cast<const Common::PositionedModel*>(signalled != nullptr ? signalled->GetModel() : nullptr);
    Core::Gameplay::Level* level = Level();
    if (reporter == nullptr || level == nullptr) throw Nodus::NullReferenceException();

    Core::Services::OnlineServicesWrapper& services = level->Services().RequireOnlineServices();
    const std::string sceneName = level->SceneName();
    // Asked by scene name before the version and clock are read, so a declined scene needs
    // neither.
    if (!services.RemoteConfig().CollectLevelInformation(sceneName)) return;
    // A level without a step object is reported with time 0.
    const float time = level->Step() != nullptr ? level->Step()->Time() : 0.0f;
    services.Analytics().LevelProgress(level->Services().RequireVersion(), sceneName, time, reporter->GetObjectType(),
                                       reporter->GetInitialPosition());
}

void AnalyticsModel::Declare(ClassTable& table) {
    table.Class<AnalyticsModel, Common::PositionedModel>("AnalyticsModel")
        .Field("InPort", &AnalyticsModel::InPort)
        .Port("OnHighInPortAsync", &AnalyticsModel::OnHighInPortAsync)
        .Port("OnLowInPort", &AnalyticsModel::OnLowInPort);
}

} // namespace Assets::Scripts::LevelObjects::Models::Logic
