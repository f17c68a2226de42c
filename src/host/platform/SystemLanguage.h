#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Host {

// The languages the platform reports and the game stores, by their fixed 32-bit codes.
enum class SystemLanguage : std::int32_t {
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Hindi = 42,
    // No language: what the platform reports when it cannot tell, and what a store holds before a choice.
    Unknown = 43,
};

// Codes stored by another build or edited by hand may name no language of this list.
constexpr bool IsSystemLanguage(std::int32_t code) {
    return code >= static_cast<std::int32_t>(SystemLanguage::Afrikaans) &&
           code <= static_cast<std::int32_t>(SystemLanguage::Unknown);
}

// The language of a POSIX locale name, language[_territory][.codeset][@modifier] ("de_DE.UTF-8" is German):
// the two-letter language code decides, the territory only for Chinese (TW, HK and MO are traditional).
// "C", "POSIX", an empty name and codes of no language here give Unknown.
SystemLanguage SystemLanguageOfLocale(std::string_view locale);

// The locale the process runs in for its messages: the first non-empty one of LC_ALL, LC_MESSAGES and LANG,
// or "" when none is set.
std::string ProcessMessagesLocale();

} // namespace Host
