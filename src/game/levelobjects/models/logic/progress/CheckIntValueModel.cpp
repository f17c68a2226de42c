/*
 * Uses an int progress variable as an index into the block's out-ports. Port signals, binding and
 * key changes in auto mode share OnHighCheckValuePort, which reads the variable afresh and keeps
 * no earlier result. SetQuantity decides how many ports are in use, and with that which readings
 * lead anywhere.
 */
#include "game/levelobjects/models/logic/progress/CheckIntValueModel.h"
#include "game/core/GameContext.h"

#include "game/common/FrameworkFieldTraits.h"
#include "game/common/classes/ClassTable.h"
#include "game/core/progress/ProgressManager.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "game/levelobjects/models/logic/BlockPorts.h"
#include "game/levelobjects/models/logic/progress/AutoCheck.h"
#include "host/content/ClassTableFields.h"

#include <algorithm>

namespace Assets::Scripts::LevelObjects::Models::Logic {

void CheckIntValueModel::OnManagedEnable() {
    PositionedModel::OnManagedEnable();
    // The subscription reads mVariableName by reference and calls back into this block, so
    // OnManagedDisable has to drop it.
    if (mAuto) mProgressChanged = SubscribeToKey(Game().Progress(), mVariableName, [this] { OnHighCheckValuePort(); });
}

void CheckIntValueModel::Binding() {
    PositionedModel::Binding();
    if (mAuto) OnHighCheckValuePort();
}

void CheckIntValueModel::OnManagedDisable() {
    mProgressChanged.Reset();
    PositionedModel::OnManagedDisable();
}

std::vector<Common::InPort*> CheckIntValueModel::GetInPorts() {
    if (mAuto) return {};
    return {CheckValuePort};
}

void CheckIntValueModel::SetAuto(bool value) {
    mAuto = value;
    if (value && CheckValuePort != nullptr) CheckValuePort->SetLabel(std::string());
}

void CheckIntValueModel::SetQuantity(std::int32_t quantity) {
    // Zero, a negative number or one above MaxPorts leaves the ports unchanged.
    if (quantity <= 0 || quantity > MaxPorts || quantity == GetQuantity()) return;
    // A block with 4 authored ports that is asked for 6 gets 4.
    const auto count = std::min(static_cast<std::size_t>(quantity), CacheOutPorts.size());
    // Taken from the cache and not from OutPorts, so ports dropped by a smaller quantity come back
    // with a larger one.
    OutPorts.assign(CacheOutPorts.begin(), CacheOutPorts.begin() + static_cast<std::ptrdiff_t>(count));
}

void CheckIntValueModel::OnHighCheckValuePort() {
    if (mVariableName == Nodus::GuidEx::Empty) return;
    const std::int32_t value = Game().Progress().GetIntVariable(mVariableName);
    // With 3 ports in use, 0 to 2 pick a port, while -1 and 3 raise nothing.
    if (value < 0 || value >= GetQuantity()) return;
    Raise(OutPorts[static_cast<std::size_t>(value)]);
}

void CheckIntValueModel::Declare(ClassTable& table) {
    table.Class<CheckIntValueModel, Common::PositionedModel>("CheckIntValueModel")
        .Field("mLabel", &CheckIntValueModel::mLabel)
        .Field("mVariableName", &CheckIntValueModel::mVariableName)
        .Field("CheckValuePort", &CheckIntValueModel::CheckValuePort)
        .Field("mAuto", &CheckIntValueModel::mAuto)
        .Field("OutPorts", &CheckIntValueModel::OutPorts)
        .Field("CacheOutPorts", &CheckIntValueModel::CacheOutPorts)
        .Port("OnHighCheckValuePort", &CheckIntValueModel::OnHighCheckValuePort)
        .Port("OnLowCheckValuePort", &CheckIntValueModel::OnLowCheckValuePort);
}

} // namespace Assets::Scripts::LevelObjects::Models::Logic
