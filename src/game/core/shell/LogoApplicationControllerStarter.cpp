/*
 * Holds the logo scene while the application starts, then hands over to the progress manager.
 * Start keeps the coroutine's task in mRun, which IsFinished asks for completion, and Run waits
 * for the logo and the start-up together, so the slower of the two sets the duration.
 */
#include "game/core/shell/LogoApplicationControllerStarter.h"
#include "game/core/GameContext.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ApplicationController.h"
#include "game/core/progress/ProgressManager.h"
#include "host/animation/Animation.h"
#include "host/animation/AnimationClip.h"
#include "host/content/ClassTableFields.h"
#include "host/platform/Logger.h"
#include "host/tasks/WhenAll.h"
#include "nodus/base/Exceptions.h"

#include <exception>

namespace Assets::Scripts::Core {

void LogoApplicationControllerStarter::Start() {
    mRun = Run();
}

Host::Task<void> LogoApplicationControllerStarter::Run() {
    try {
        if (Logo == nullptr) throw Nodus::NullReferenceException("The logo starter has no logo animation.");
        if (LogoClip != nullptr) Logo->Play(LogoClip->name());
        // The wait is as long as the logo's own clip, which is expected to be the one just played.
        const float logoLength = Logo->clip != nullptr ? Logo->clip->length : 0.0f;
        // Both tasks are made before either is awaited, so they overlap: a 3 s logo and a 2 s
        // start-up take about 3 s, not 5. A logo without a default clip asks for a wait of 0.
        Host::Task<void> logo = ApplicationController::WaitForSecondsUnscaledAsync(logoLength);
        Host::Task<void> start = ApplicationController::StartAsync();
        Host::Task<void> both = Host::WhenAll(logo, start);
        co_await both;
        GameContext::Current().Progress().SelectLevelAfterShowLogo(this);
    } catch (...) {
        // Nothing awaits mRun, so an exception has to be logged inside the coroutine. The task
        // then ends normally, and IsFinished turns true after a failure too.
        Host::LogException(std::current_exception(), this);
    }
}

void LogoApplicationControllerStarter::Declare(ClassTable& table) {
    table.Class<LogoApplicationControllerStarter>("LogoApplicationControllerStarter")
        .Field("Logo", &LogoApplicationControllerStarter::Logo)
        .Field("LogoClip", &LogoApplicationControllerStarter::LogoClip);
}

} // namespace Assets::Scripts::Core
