#pragma once

#include <optional>
#include <string>
#include <utility>

namespace Assets::Scripts::Core::Services {

// What a sign-in with an account provider gives: its token, and where the provider has them, the
// authorisation code and the unhashed nonce sent with the request.
class ServiceSingInResult {
public:
    explicit ServiceSingInResult(std::string token, std::optional<std::string> authCode = std::nullopt,
                                 std::optional<std::string> rawNonce = std::nullopt)
        : mToken(std::move(token)), mAuthCode(std::move(authCode)), mRawNonce(std::move(rawNonce)) {}

    const std::string& Token() const { return mToken; }
    const std::optional<std::string>& AuthCode() const { return mAuthCode; }
    const std::optional<std::string>& RawNonce() const { return mRawNonce; }

private:
    std::string mToken;
    std::optional<std::string> mAuthCode;
    std::optional<std::string> mRawNonce;
};

} // namespace Assets::Scripts::Core::Services
