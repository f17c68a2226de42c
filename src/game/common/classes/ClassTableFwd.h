#pragma once

// Forward declaration of the game's class table builder, so headers include little.
namespace Assets::Scripts {

class ClassTable;

} // namespace Assets::Scripts
