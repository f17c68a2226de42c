#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Host {

enum class SignInStatus { Success, InternalError, Canceled };

constexpr std::string_view SignInStatusName(SignInStatus status) {
    switch (status) {
    case SignInStatus::Success:
        return "Success";
    case SignInStatus::InternalError:
        return "InternalError";
    case SignInStatus::Canceled:
        return "Canceled";
    }
    return "Unknown";
}

// The platform's game services: sign-in and achievements. Callbacks run on the main thread.
class IGameServices {
public:
    virtual ~IGameServices() = default;

    virtual void SetDebugLogging(bool enabled) = 0;
    // The automatic sign-in; the callback gets its outcome.
    virtual void Authenticate(std::function<void(SignInStatus)> callback) = 0;
    virtual bool IsAuthenticated() const = 0;
    // The signed-in player's name; empty while nobody is signed in.
    virtual std::string UserName() const = 0;
    // Progress of an achievement in per cent; the callback tells whether the platform took it.
    virtual void ReportProgress(std::string_view achievementId, double progress,
                                std::function<void(bool success)> callback) = 0;

protected:
    IGameServices() = default;
    IGameServices(const IGameServices&) = default;
    IGameServices& operator=(const IGameServices&) = default;
};

} // namespace Host
