#pragma once

namespace Assets::Scripts::LevelObjects::Models::Mobs {

// An object that may be set to ignore all damage; while it does, it arms no snare either.
class IUnbreakable {
public:
    virtual ~IUnbreakable() = default;
    virtual bool GetUnbreakable() const = 0;
    virtual void SetUnbreakable(bool value) = 0;
};

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
