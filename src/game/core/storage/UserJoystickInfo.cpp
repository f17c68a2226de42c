/*
 * Supplies only the store's class name; loading, saving and lookup are inherited.
 */
#include "game/core/storage/UserJoystickInfo.h"

namespace Assets::Scripts::Core::Storage {

UserJoystickInfo::UserJoystickInfo(BaseStorage& storage) : UserButtonsInfo(storage, "UserJoystickInfo") {}

} // namespace Assets::Scripts::Core::Storage
