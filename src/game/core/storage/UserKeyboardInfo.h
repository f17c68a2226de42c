#pragma once

#include "game/core/storage/UserButtonsInfo.h"

namespace Assets::Scripts::Core::Storage {

// The player's keyboard bindings, in "UserKeyboardInfo.dat".
class UserKeyboardInfo final : public UserButtonsInfo {
public:
    explicit UserKeyboardInfo(BaseStorage& storage);
};

} // namespace Assets::Scripts::Core::Storage
