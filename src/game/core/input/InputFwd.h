#pragma once

#include <cstdint>

// Forward declarations of the input module, so headers include little.
namespace Assets::Scripts::Core::Input {

class InputManager;
class InputProvider;
class ScreenDevice;
enum class ProviderType : std::int32_t;

} // namespace Assets::Scripts::Core::Input
