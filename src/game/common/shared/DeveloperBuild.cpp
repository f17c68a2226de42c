/*
 * Reports the compile-time build option, taking an undefined macro as off.
 */
#include "game/common/shared/DeveloperBuild.h"

#ifndef COGMIRE_DEVELOPER_BUILD
#define COGMIRE_DEVELOPER_BUILD 0
#endif

namespace Assets::Scripts::Common::Shared {

bool IsDeveloperBuild() {
    return COGMIRE_DEVELOPER_BUILD != 0;
}

} // namespace Assets::Scripts::Common::Shared
