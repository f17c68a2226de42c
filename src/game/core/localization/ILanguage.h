#pragma once

#include "host/platform/SystemLanguage.h"

namespace Assets::Scripts::Core::Localization {

// Where the localization manager reads the stored language and keeps the one it chose.
class ILanguage {
public:
    virtual ~ILanguage() = default;

    virtual Host::SystemLanguage Language() const = 0;
    // Storing a different language saves it.
    virtual void SetLanguage(Host::SystemLanguage language) = 0;

protected:
    ILanguage() = default;
    ILanguage(const ILanguage&) = default;
    ILanguage& operator=(const ILanguage&) = default;
};

} // namespace Assets::Scripts::Core::Localization
