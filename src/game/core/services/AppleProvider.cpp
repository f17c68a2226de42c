/*
 * Refuses the sign-in and makes nonces: one helper draws a random text, the other turns a text
 * into its SHA-256 digest in hexadecimal. The helpers keep no state and do not call each other, so
 * a caller passes the first one's result to the second.
 */
#include "game/core/services/AppleProvider.h"

#include "nodus/base/Exceptions.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>

namespace Assets::Scripts::Core::Services {

Host::Task<ServiceSingInResult> AppleProvider::SignIn() {
    throw Nodus::NotSupportedException("This platform is not supported.");
    // Never reached, yet co_return makes this a coroutine, so the exception above goes to the
    // task's promise.
    co_return ServiceSingInResult(std::string());
}

std::string AppleProvider::GenerateRandomString(std::int32_t length) {
    if (length <= 0) throw Nodus::ArgumentException("Expected nonce to have positive length");
    static constexpr std::string_view Charset =
        "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
    static_assert(Charset.size() == 64);
    std::string result;
    result.reserve(static_cast<std::size_t>(length));
    auto remaining = static_cast<std::size_t>(length);
    while (remaining > 0) {
        std::array<unsigned char, 16> randoms{};
        for (unsigned char& random : randoms)
            if (RAND_bytes(&random, 1) != 1)
                throw Nodus::InvalidOperationException("Unable to generate nonce: no strong random bytes.");
        for (const unsigned char random : randoms) {
            if (remaining == 0) break;
            // Bytes of 64 and above are dropped, which keeps the 64 characters equally likely: 10
            // gives "A", 200 gives nothing. About one byte in four is used, hence the outer loop.
            if (random < Charset.size()) {
                result += Charset[random];
                --remaining;
            }
        }
    }
    return result;
}

std::string AppleProvider::GenerateSHA256NonceFromRawNonce(std::string_view rawNonce) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(rawNonce.data(), rawNonce.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1 ||
        length != 32)
        throw Nodus::InvalidOperationException("The SHA-256 digest could not be computed.");
    static constexpr std::string_view Hex = "0123456789abcdef";
    std::string text;
    text.reserve(64);
    // The high half comes first: byte 175 (0xAF) becomes "af", and 32 bytes make 64 characters.
    for (unsigned int i = 0; i < length; ++i) {
        text += Hex[digest[i] >> 4];
        text += Hex[digest[i] & 0x0f];
    }
    return text;
}

} // namespace Assets::Scripts::Core::Services
