/*
 * Finds the user's language from POSIX locale names. ProcessMessagesLocale picks the name from the
 * environment, and SystemLanguageOfLocale cuts it into language and territory and looks the
 * language up in a fixed table. The two share no state: a caller passes the result of the first to
 * the second, and an empty result ends as Unknown.
 */
#include "host/platform/SystemLanguage.h"

#include <cstdlib>

namespace Host {
namespace {

// One row of the table. Several codes may lead to one language (no, nb and nn), but each code
// stands in one row, since the search stops at the first match.
struct LanguageCode {
    std::string_view Code;
    SystemLanguage Language;
};

// ISO 639-1 codes, with the older codes some systems still give (iw, in, sh).
constexpr LanguageCode Codes[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},         {"en", SystemLanguage::English},
    {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},        {"el", SystemLanguage::Greek},
    {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian},    {"in", SystemLanguage::Indonesian},
    {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian},    {"no", SystemLanguage::Norwegian},
    {"nb", SystemLanguage::Norwegian},     {"nn", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},
    {"sh", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian},
    {"sk", SystemLanguage::Slovak},        {"sl", SystemLanguage::Slovenian},
    {"es", SystemLanguage::Spanish},       {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},          {"tr", SystemLanguage::Turkish},
    {"uk", SystemLanguage::Ukrainian},     {"vi", SystemLanguage::Vietnamese},
    {"hi", SystemLanguage::Hindi},         {"zh", SystemLanguage::ChineseSimplified},
};

// Changes A to Z and leaves other bytes alone, whatever C locale is set, which std::tolower would
// not promise.
char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The sizes are compared first, so the loop can index both views by the length of one.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}

} // namespace

// "zh_TW.UTF-8" is cut to "zh_TW", then split into "zh" and "TW", which gives ChineseTraditional.
// "sr@latin" is cut to "sr" and gives SerboCroatian.
SystemLanguage SystemLanguageOfLocale(std::string_view locale) {
    // The codeset and the modifier say nothing of the language.
    locale = locale.substr(0, locale.find_first_of(".@"));
    // The hyphen is taken too, so "pt-BR" reads like "pt_BR".
    const std::size_t split = locale.find_first_of("_-");
    const std::string_view language = locale.substr(0, split);
    // Without a separator split is npos, and split + 1 would wrap to 0 and make the whole name the
    // territory, so that case gets an empty one.
    const std::string_view territory =
        split == std::string_view::npos ? std::string_view() : locale.substr(split + 1);
    // "C", "POSIX", the empty name and three-letter codes end here.
    if (language.size() != 2) return SystemLanguage::Unknown;
    for (const LanguageCode& entry : Codes) {
        if (!EqualsIgnoringCase(entry.Code, language)) continue;
        // The table has one row for zh, the simplified one; a plain "zh" or "zh_CN" keeps it.
        if (entry.Language == SystemLanguage::ChineseSimplified &&
            (EqualsIgnoringCase(territory, "TW") || EqualsIgnoringCase(territory, "HK") ||
             EqualsIgnoringCase(territory, "MO")))
            return SystemLanguage::ChineseTraditional;
        return entry.Language;
    }
    return SystemLanguage::Unknown;
}

// The order is the POSIX precedence: LC_ALL overrides the category, and LANG is the fallback. An
// empty value counts as unset, so LC_ALL="" with LANG="de_DE.UTF-8" gives the latter. The result
// is a copy, which later changes to the environment do not touch.
std::string ProcessMessagesLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return value;
    }
    return {};
}

} // namespace Host
