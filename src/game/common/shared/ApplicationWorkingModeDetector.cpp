/*
 * Reports the application's working mode as bit flags, adding the close flag on the way out. The
 * closing state is held apart from the detector, both in the current game context, which lets the
 * static close calls work without an instance.
 */
#include "game/common/shared/ApplicationWorkingModeDetector.h"
#include "game/core/GameContext.h"

namespace Assets::Scripts::Common::Shared {
namespace {

struct Closed {
    bool Value = false;
};

bool& ApplicationIsClosed() {
    return Core::GameContext::Current().Part<Closed>().Value;
}

} // namespace

ApplicationWorkingModeDetector& ApplicationWorkingModeDetector::Instance() {
    return Core::GameContext::Current().Part<ApplicationWorkingModeDetector>();
}

ApplicationWorkingMode ApplicationWorkingModeDetector::WorkingMode() const {
    // Closing is combined with the stored mode, not written into it: PlayMode 1 and CloseMode 16
    // give 17.
    return ApplicationIsClosed() ? mWorkingMode | ApplicationWorkingMode::CloseMode : mWorkingMode;
}

void ApplicationWorkingModeDetector::CloseApplication() {
    ApplicationIsClosed() = true;
}

void ApplicationWorkingModeDetector::CancelCloseApplication() {
    ApplicationIsClosed() = false;
}

void ApplicationWorkingModeDetector::Reset() {
    ApplicationIsClosed() = false;
    Instance() = ApplicationWorkingModeDetector();
}

} // namespace Assets::Scripts::Common::Shared
