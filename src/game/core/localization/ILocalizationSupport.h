#pragma once

namespace Assets::Scripts::Core::Localization {

// Whatever shows texts that depend on the language; it redraws them when told.
class ILocalizationSupport {
public:
    virtual ~ILocalizationSupport() = default;

    virtual void ChangeLocalization() = 0;

protected:
    ILocalizationSupport() = default;
    ILocalizationSupport(const ILocalizationSupport&) = default;
    ILocalizationSupport& operator=(const ILocalizationSupport&) = default;
};

} // namespace Assets::Scripts::Core::Localization
