#include "game/common/shared/ApplicationWorkingModeDetector.h"

namespace Assets::Scripts::Common::Shared {
namespace {

bool& ApplicationIsClosed() {
    static bool closed = false;
    return closed;
}

} // namespace

ApplicationWorkingModeDetector& ApplicationWorkingModeDetector::Instance() {
    static ApplicationWorkingModeDetector instance;
    return instance;
}

ApplicationWorkingMode ApplicationWorkingModeDetector::WorkingMode() const {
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
