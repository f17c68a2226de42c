/*
 * Keeps two lists of handlers, one for quitting and one for focus, which draw their tokens from
 * one counter. Both are run from a copy of the list, and what a handler throws is logged before
 * the next one runs. Web addresses that pass a check of their form are recorded in order.
 */
#include "host/platform/Application.h"

#include "host/platform/Logger.h"

namespace Host {

Application::Application(std::string platformName, std::string identifier, std::string version,
                         std::string dataPath, SystemLanguage systemLanguage)
    : mPlatformName(std::move(platformName)), mIdentifier(std::move(identifier)),
      mVersion(std::move(version)), mDataPath(std::move(dataPath)), mSystemLanguage(systemLanguage) {}

bool Application::OpenURL(const std::string& address) {
    const bool web = address.rfind("https://", 0) == 0 || address.rfind("http://", 0) == 0;
    if (!web || address.find_first_of(" \t\r\n") != std::string::npos) {
        LogWarning("Not a web address, not opened: " + address);
        return false;
    }
    mOpenedURLs.push_back(address);
    return true;
}

void Application::Quit() {
    if (mQuitting) return;
    // Set before the handlers run, so a handler that calls Quit returns at once instead of
    // starting them again.
    mQuitting = true;
    // A handler removed by an earlier one is still called in this round, as the copy holds it.
    const auto handlers = mQuittingHandlers;
    for (const auto& [token, handler] : handlers) {
        try {
            handler();
        } catch (...) {
            LogException(std::current_exception());
        }
    }
}

std::uint64_t Application::AddQuittingHandler(std::function<void()> handler) {
    const std::uint64_t token = mNextToken++;
    mQuittingHandlers.emplace_back(token, std::move(handler));
    return token;
}

void Application::RemoveQuittingHandler(std::uint64_t token) {
    std::erase_if(mQuittingHandlers, [&](const auto& entry) { return entry.first == token; });
}

void Application::SetFocus(bool hasFocus) {
    mFocused = hasFocus;
    // A handler may add or remove handlers while it is told.
    const auto handlers = mFocusHandlers;
    for (const auto& [token, handler] : handlers) {
        try {
            handler(hasFocus);
        } catch (...) {
            LogException(std::current_exception());
        }
    }
}

std::uint64_t Application::AddFocusHandler(std::function<void(bool)> handler) {
    // A token handed out here is not in the quitting list, so passing it to RemoveQuittingHandler
    // removes nothing.
    const std::uint64_t token = mNextToken++;
    mFocusHandlers.emplace_back(token, std::move(handler));
    return token;
}

void Application::RemoveFocusHandler(std::uint64_t token) {
    std::erase_if(mFocusHandlers, [&](const auto& entry) { return entry.first == token; });
}

} // namespace Host
