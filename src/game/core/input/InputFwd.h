#pragma once

// Forward declarations of the input module, so headers include little.
namespace Assets::Scripts::Core::Input {

class InputManager;
class InputProvider;

} // namespace Assets::Scripts::Core::Input
