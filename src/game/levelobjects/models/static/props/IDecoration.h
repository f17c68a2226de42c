#pragma once

namespace Assets::Scripts::LevelObjects::Models::Static {

// An object that may stand as mere decoration.
class IDecoration {
public:
    virtual ~IDecoration() = default;

    virtual bool GetDecoration() const = 0;
    virtual void SetDecoration(bool value) = 0;
};

// Marks what acid projectiles pass through.
class IAcidLeak {
public:
    virtual ~IAcidLeak() = default;
};

} // namespace Assets::Scripts::LevelObjects::Models::Static
