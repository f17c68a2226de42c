#pragma once

#include "host/core/Color.h"
#include "nodus/base/Vector2f.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

// Marks a coloured light area of the level.
class ILightSpot {
public:
    virtual ~ILightSpot() = default;
};

// An object the editor sizes as a whole.
class IWholeSize {
public:
    virtual ~IWholeSize() = default;
    virtual Nodus::Vector2f GetWholeSize() const = 0;
    virtual void SetWholeSize(const Nodus::Vector2f& size) = 0;
};

class IColor {
public:
    virtual ~IColor() = default;
    virtual Host::Color GetColor() const = 0;
    virtual void SetColor(const Host::Color& color) = 0;
};

// Called by the editor when the object is first placed.
class IFirstInitializationInEditor {
public:
    virtual ~IFirstInitializationInEditor() = default;
    virtual void FirstInitializationInEditor() = 0;
};

} // namespace Assets::Scripts::LevelObjects::Models::Static
