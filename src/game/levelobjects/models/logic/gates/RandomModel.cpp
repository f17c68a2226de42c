/*
 * Picks one of the numbered outputs at random for each signal, then reports the picked number on a
 * common output. HighInOnEnter checks the quantity, takes an index from Draw and raises the two
 * ports in that order. No choice is kept between signals, so a new quantity counts from the next
 * signal on.
 */
#include "game/levelobjects/models/logic/gates/RandomModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "game/levelobjects/models/logic/BlockPorts.h"
#include "host/content/ClassTableFields.h"
#include "nodus/base/Exceptions.h"
#include "nodus/base/Random.h"

#include <limits>

namespace Assets::Scripts::LevelObjects::Models::Logic {

namespace {

// Uniform over [0, limit): draws that would favour the low values are drawn again.
std::int32_t Draw(std::int32_t limit) {
    // The limit must be positive, as it divides here and below, and the generator must not return
    // negative values, or the result would be negative too.
    constexpr std::int32_t range = std::numeric_limits<std::int32_t>::max();
    // The largest multiple of limit within the range. For limit 8 the remainder is 7, so fair is
    // 2147483640 and draws from there up are repeated.
    const std::int32_t fair = range - range % limit;
    // Even limit 1 takes a draw, so each call advances the shared generator by at least one value.
    std::int32_t value = Nodus::Random::GetRandom();
    while (value >= fair) value = Nodus::Random::GetRandom();
    return value % limit;
}

} // namespace

std::vector<Common::OutPort*> RandomModel::GetOutPorts() {
    std::vector<Common::OutPort*> ports;
    AppendInUse(ports, mOutPorts, mQuantity);
    // These two follow the numbered outputs, so their positions move with the quantity: with 3
    // outputs they are at 3 and 4.
    ports.push_back(OutPort);
    ports.push_back(CancelOutPort);
    return ports;
}

std::vector<Common::InPort*> RandomModel::GetInPorts() {
    return {mIn, CancelInPort};
}

void RandomModel::SetQuantity(std::int32_t quantity) {
    if (quantity < 1 || quantity > MaxPorts) return;
    mQuantity = quantity;
}

void RandomModel::HighInOnEnter() {
    // Draw would divide by zero without this check.
    if (mQuantity <= 0) throw Nodus::InvalidOperationException("The random switch has no outputs.");
    const std::int32_t k = Draw(mQuantity);
    Raise(PortAt(mOutPorts, k));
    Raise(OutPort, k);
}

void RandomModel::OnHighCancelInPort() {
    Cancel(*this, CancelOutPort);
}

void RandomModel::Declare(ClassTable& table) {
    table.Class<RandomModel, Common::PositionedModel>("RandomModel")
        .Field("mLabel", &RandomModel::mLabel)
        .Field("mQuantity", &RandomModel::mQuantity)
        .Field("mIn", &RandomModel::mIn)
        .Field("CancelInPort", &RandomModel::CancelInPort)
        .Field("mOutPorts", &RandomModel::mOutPorts)
        .Field("OutPort", &RandomModel::OutPort)
        .Field("CancelOutPort", &RandomModel::CancelOutPort)
        .Port("HighInOnEnter", &RandomModel::HighInOnEnter)
        .Port("LowInOnEnter", &RandomModel::LowInOnEnter)
        .Port("OnHighCancelInPort", &RandomModel::OnHighCancelInPort);
}

} // namespace Assets::Scripts::LevelObjects::Models::Logic
