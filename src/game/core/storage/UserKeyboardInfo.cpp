/*
 * Passes its class name to the shared button store, which does the rest.
 */
#include "game/core/storage/UserKeyboardInfo.h"

namespace Assets::Scripts::Core::Storage {

UserKeyboardInfo::UserKeyboardInfo(BaseStorage& storage) : UserButtonsInfo(storage, "UserKeyboardInfo") {}

} // namespace Assets::Scripts::Core::Storage
