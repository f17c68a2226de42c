#pragma once

namespace Assets::Scripts::LevelObjects::Models::Common {

// An object that scripts switch on and off as a whole.
class IActive {
public:
    virtual ~IActive() = default;

    virtual void SetActive(bool value) = 0;
    virtual bool GetActive() const = 0;
};

} // namespace Assets::Scripts::LevelObjects::Models::Common
