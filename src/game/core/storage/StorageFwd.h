#pragma once

#include <cstdint>

// Forward declarations of the save container and the player's stores, so headers include little.
namespace Assets::Scripts::Core::Storage {

class BaseStorage;
class IStorageObserver;
class UserAnalyticsInfo;
class UserJoystickInfo;
class UserKeyboardInfo;
class UserLevelInfo;
class UserLevelsInfo;
class UserProgressInfo;
class UserSettingsInfo;
class UserTouchInfo;
enum class Provider : std::int32_t;

} // namespace Assets::Scripts::Core::Storage
