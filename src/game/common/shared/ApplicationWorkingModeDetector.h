#pragma once

#include <cstdint>

namespace Assets::Scripts::Core {
class GameContext;
}

namespace Assets::Scripts::Common::Shared {

enum class ApplicationWorkingMode : std::int32_t {
    PlayMode = 1,
    EditorMode = 2,
    ChangeFromPlayToEditorMode = 4,
    ChangeFromEditorToPlayMode = 8,
    CloseMode = 16,
    ChangingModeStateOrClose = 28,
};

constexpr ApplicationWorkingMode operator|(ApplicationWorkingMode l, ApplicationWorkingMode r) {
    return static_cast<ApplicationWorkingMode>(static_cast<std::int32_t>(l) | static_cast<std::int32_t>(r));
}
constexpr ApplicationWorkingMode operator&(ApplicationWorkingMode l, ApplicationWorkingMode r) {
    return static_cast<ApplicationWorkingMode>(static_cast<std::int32_t>(l) & static_cast<std::int32_t>(r));
}

// Tells what the application is doing: playing, and whether it is closing.
class ApplicationWorkingModeDetector {
public:
    // The game's, made on first use.
    static ApplicationWorkingModeDetector& Instance();

    ApplicationWorkingMode WorkingMode() const;

    static void CloseApplication();
    static void CancelCloseApplication();

    // For tests: a new instance and no closing.
    static void Reset();

private:
    friend class Core::GameContext;
    ApplicationWorkingModeDetector() = default;

    ApplicationWorkingMode mWorkingMode = ApplicationWorkingMode::PlayMode;
};

} // namespace Assets::Scripts::Common::Shared
