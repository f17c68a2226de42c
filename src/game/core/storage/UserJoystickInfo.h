#pragma once

#include "game/core/storage/UserButtonsInfo.h"

namespace Assets::Scripts::Core::Storage {

// The player's gamepad bindings, in "UserJoystickInfo.dat".
class UserJoystickInfo final : public UserButtonsInfo {
public:
    explicit UserJoystickInfo(BaseStorage& storage);
};

} // namespace Assets::Scripts::Core::Storage
