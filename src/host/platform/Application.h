#pragma once

#include "host/platform/SystemLanguage.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Host {

// Facts about the running application and the request to quit.
class Application {
public:
    Application(std::string platformName, std::string identifier, std::string version, std::string dataPath,
                SystemLanguage systemLanguage = SystemLanguage::Unknown);

    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    const std::string& platformName() const { return mPlatformName; }
    const std::string& identifier() const { return mIdentifier; }
    const std::string& version() const { return mVersion; }
    // The per-user data folder.
    const std::string& persistentDataPath() const { return mDataPath; }
    // The language of the device; Unknown when it names none.
    SystemLanguage systemLanguage() const { return mSystemLanguage; }
    // Frames per second the application asks for; -1 for the platform's default.
    int targetFrameRate() const { return mTargetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { mTargetFrameRate = framesPerSecond; }

    bool isQuitting() const { return mQuitting; }
    // Marks the application as quitting and runs the quitting handlers, once; the loop runs no further
    // frames in RunUntil.
    void Quit();
    std::uint64_t AddQuittingHandler(std::function<void()> handler);
    void RemoveQuittingHandler(std::uint64_t token);

    // Whether the application has the input focus; it starts with it.
    bool isFocused() const { return mFocused; }
    // The platform's focus change: every focus handler hears it, also when the focus was already so. A
    // handler that throws is logged and the others still hear it.
    void SetFocus(bool hasFocus);
    std::uint64_t AddFocusHandler(std::function<void(bool)> handler);
    void RemoveFocusHandler(std::uint64_t token);

    // Hands a web address to the system's browser; headless, the address is only kept. Anything but an http
    // or https address is refused (false), so no configuration can start another program.
    bool OpenURL(const std::string& address);
    // The addresses opened, oldest first.
    const std::vector<std::string>& openedURLs() const { return mOpenedURLs; }

private:
    std::string mPlatformName;
    std::string mIdentifier;
    std::string mVersion;
    std::string mDataPath;
    SystemLanguage mSystemLanguage;
    int mTargetFrameRate = -1;
    bool mQuitting = false;
    std::vector<std::pair<std::uint64_t, std::function<void()>>> mQuittingHandlers;
    bool mFocused = true;
    std::vector<std::pair<std::uint64_t, std::function<void(bool)>>> mFocusHandlers;
    std::uint64_t mNextToken = 1;
    std::vector<std::string> mOpenedURLs;
};

} // namespace Host
