/*
 * Keeps the callbacks given at construction and runs them when a port signals high or low. A
 * callback that was not given stays an empty std::function, which would throw
 * std::bad_function_call if called, hence the test before each call.
 */
#include "game/levelobjects/models/common/ports/PortListener.h"

#include "nodus/base/Exceptions.h"

#include <utility>

namespace Assets::Scripts::LevelObjects::Models::Common {

PortListener::PortListener(High high) : mHigh(std::move(high)) {}

PortListener::PortListener(HighLabel highLabel) : mHighLabel(std::move(highLabel)) {}

PortListener::PortListener(HighLabel highLabel, Low low)
    : mHighLabel(std::move(highLabel)), mLow(std::move(low)) {}

void PortListener::Execute(PortArgument) {
    throw Nodus::InvalidOperationException("A port listener has no level to signal in.");
}

void PortListener::CallHigh(const PortArgument& argument) {
    if (mHighLabel)
        mHighLabel(argument);
    else if (mHigh)
        mHigh();
}

void PortListener::CallLow() {
    if (mLow) mLow();
}

} // namespace Assets::Scripts::LevelObjects::Models::Common
