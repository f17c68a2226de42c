#pragma once

#include "game/core/services/ServiceSingInResult.h"
#include "host/tasks/Task.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Assets::Scripts::Core::Services {

// The Apple account sign-in. This build runs on no Apple platform, so the provider is never made and its
// sign-in refuses; the nonce helpers are those a sign-in request would send.
class AppleProvider {
public:
    void SignOut() {}
    // Called by the frame drive while the application holds a provider.
    void ManagedUpdate() {}
    // Fails with "This platform is not supported.".
    Host::Task<ServiceSingInResult> SignIn();

    // length characters drawn from a strong random source over 64 characters: the digits, the upper-case
    // letters without W, the lower-case letters, "-", "." and "_". A length of 0 or less fails.
    static std::string GenerateRandomString(std::int32_t length);
    // The SHA-256 digest of the text's UTF-8 bytes, in lower-case hexadecimal.
    static std::string GenerateSHA256NonceFromRawNonce(std::string_view rawNonce);

private:
    void Initialize() {}
};

} // namespace Assets::Scripts::Core::Services
