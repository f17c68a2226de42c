/*
 * Turns messages and exceptions into log entries of a kind, a message and a stack text. The
 * Logger's logging methods end in Write, which under the mutex passes the entry to the handler or,
 * without one, prints it to stderr. The free functions at the end look up the engine's log on each
 * call and fall back to stderr when there is none, so code can log before an engine exists or
 * after it is gone.
 */
#include "host/platform/Logger.h"

#include "host/core/Engine.h"
#include "host/core/SceneObject.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace Host {
namespace {

// The demangler returns a buffer from malloc, so the pointer frees it with std::free and not
// delete. A name it cannot decode comes back as it was given.
std::string Demangle(const char* name) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && text ? std::string(text.get()) : std::string(name);
}

// Gives an empty string for no context, which LogException takes as leaving out the "in" line. A
// component is described by its own type and its object's name, an asset by its path, anything
// else by its type alone.
std::string Describe(const Object* context) {
    if (!context) return {};
    if (const auto* o = dynamic_cast<const SceneObject*>(context))
        return fmt::format("object '{}'", o->name());
    if (const auto* c = dynamic_cast<const SceneComponent*>(context))
        return fmt::format("{} on object '{}'", Demangle(typeid(*c).name()), c->sceneObject().name());
    if (const std::string* path = context->contentPath()) return fmt::format("asset '{}'", *path);
    return Demangle(typeid(*context).name());
}

} // namespace

void Logger::Log(std::string_view message) {
    Write(LogKind::Log, std::string(message), {});
}
void Logger::LogWarning(std::string_view message) {
    Write(LogKind::Warning, std::string(message), {});
}
void Logger::LogError(std::string_view message) {
    Write(LogKind::Error, std::string(message), {});
}

// An exception_ptr can be looked into only by rethrowing it. A runtime_error "disk full" with the
// object Door as context gives the message "disk full" and the stack text "std::runtime_error",
// then "in object 'Door'" on the next line.
void Logger::LogException(std::exception_ptr error, const Object* context) {
    std::string message;
    std::string type;
    try {
        // Rethrowing a null pointer is undefined, so it is tested first; the type then stays
        // empty.
        if (error) std::rethrow_exception(error);
        message = "(no exception)";
    } catch (const std::exception& e) {
        message = e.what();
        // Caught by reference, so typeid names the class that was thrown and not std::exception.
        type = Demangle(typeid(e).name());
    } catch (...) {
        message = "Unknown exception";
        type = "unknown";
    }
    std::string where = Describe(context);
    Write(LogKind::Exception, std::move(message),
          where.empty() ? type : fmt::format("{}\nin {}", type, where));
}

void Logger::SetHandler(LogHandler handler) {
    std::lock_guard lock(mMutex);
    mHandler = std::move(handler);
}

// The mutex is recursive because a handler may log again on the same thread; that inner entry is
// delivered before the outer call returns. Other threads wait until the handler is done.
void Logger::Write(LogKind kind, std::string message, std::string stackText) {
    std::lock_guard lock(mMutex);
    if (mHandler)
        mHandler(message, stackText, kind);
    else
        PrintToStderr(message, stackText, kind);
}

// Each view covers a whole string literal, so its data() ends in a null; PrintToStderr relies on
// that for its %s.
std::string_view Logger::KindName(LogKind kind) {
    switch (kind) {
    case LogKind::Log:
        return "Log";
    case LogKind::Warning:
        return "Warning";
    case LogKind::Error:
        return "Error";
    case LogKind::Assert:
        return "Assert";
    case LogKind::Exception:
        return "Exception";
    }
    return "Log";
}

void Logger::PrintToStderr(const std::string& message, const std::string& stackText, LogKind kind) {
    if (stackText.empty())
        std::fprintf(stderr, "[%s] %s\n", KindName(kind).data(), message.c_str());
    else
        std::fprintf(stderr, "[%s] %s\n%s\n", KindName(kind).data(), message.c_str(), stackText.c_str());
}

namespace {

Logger* CurrentLog() {
    Engine* engine = Engine::TrySole();
    return engine ? &engine->log() : nullptr;
}

} // namespace

void Log(std::string_view message) {
    if (Logger* log = CurrentLog())
        log->Log(message);
    else
        Logger::PrintToStderr(std::string(message), {}, LogKind::Log);
}

void LogWarning(std::string_view message) {
    if (Logger* log = CurrentLog())
        log->LogWarning(message);
    else
        Logger::PrintToStderr(std::string(message), {}, LogKind::Warning);
}

void LogError(std::string_view message) {
    if (Logger* log = CurrentLog())
        log->LogError(message);
    else
        Logger::PrintToStderr(std::string(message), {}, LogKind::Error);
}

void LogException(std::exception_ptr error, const Object* context) {
    if (Logger* log = CurrentLog()) {
        log->LogException(error, context);
        return;
    }
    // A fresh Logger has no handler, so this prints to stderr with the same text an engine's log
    // would build.
    Logger fallback;
    fallback.LogException(error, context);
}

} // namespace Host
