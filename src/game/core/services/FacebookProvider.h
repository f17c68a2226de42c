#pragma once

#include "host/core/Routine.h"
#include "host/tasks/Task.h"

#include <optional>
#include <string>

namespace Assets::Scripts::Core::Services {

// The social account sign-in. Never made on this platform; its operations end at once with nothing.
class FacebookProvider {
public:
    Host::Routine GetName();
    void SignOut() {}
    // Ends with no token.
    Host::Task<std::optional<std::string>> SignIn();

private:
    Host::Routine Initialize();
    void InitCallback() {}
};

} // namespace Assets::Scripts::Core::Services
