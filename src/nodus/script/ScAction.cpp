/*
 * Prints a debug message, flushing the stream, and is done after one call.
 */
#include "nodus/script/ScAction.h"

#include <iostream>

namespace Nodus::Script {

bool ScActionsDebugMessage::Execute() {
    std::cout << mMessage << std::endl;
    return true;
}

} // namespace Nodus::Script
