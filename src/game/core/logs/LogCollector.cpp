/*
 * Routes host log messages into the console and then the log file, both with the same time stamp.
 * The constructor attaches two handlers that capture this object, and the destructor detaches
 * both. Quitting destroys the Log under mLogLock, after which a null mLog makes OnHostLog skip the
 * file.
 */
#include "game/core/logs/LogCollector.h"

#include "game/core/GameContext.h"
#include "game/core/logs/AppConsole.h"
#include "game/core/logs/Log.h"
#include "host/core/Engine.h"
#include "host/platform/Application.h"
#include "host/platform/DataFolder.h"
#include "host/time/Time.h"

namespace Assets::Scripts::Core {

LogCollector::LogCollector(Host::Engine& engine, bool logToFile)
    : mEngine(engine), mConsole(GameContext::Current().Console()), mLog(std::make_unique<Log>(engine.dataFolder())) {
    // Runs before the handler is set, so a failure to open the file is reported before this object
    // listens.
    mLog->Initialize(logToFile);
    mEngine.log().SetHandler([this](const std::string& message, const std::string& stackTrace,
                                    Host::LogKind kind) { OnHostLog(message, stackTrace, kind); });
    mQuittingToken = mEngine.application().AddQuittingHandler([this] { ApplicationOnQuitting(); });
}

LogCollector::~LogCollector() {
    mEngine.application().RemoveQuittingHandler(mQuittingToken);
    mEngine.log().SetHandler({});
}

void LogCollector::OnHostLog(const std::string& message, const std::string& stackTrace, Host::LogKind kind) {
    const float time = mEngine.time().realtimeSinceStartup();
    // Called before mLogLock is taken: a console handler that logs comes back into this method,
    // and would deadlock on that non-recursive mutex. Such a nested message reaches the file
    // before the outer one.
    mConsole.LogMessage(time, message, stackTrace, kind);
    std::lock_guard lock(mLogLock);
    if (mLog) mLog->Write(time, message, stackTrace);
}

void LogCollector::ApplicationOnQuitting() {
    std::lock_guard lock(mLogLock);
    if (!mLog) return;
    mLog->Dispose();
    mLog.reset();
}

bool LogCollector::HasLog() const {
    std::lock_guard lock(mLogLock);
    return mLog != nullptr;
}

bool LogCollector::IsLogFileOpen() const {
    std::lock_guard lock(mLogLock);
    return mLog && mLog->IsOpen();
}

} // namespace Assets::Scripts::Core
