#pragma once

#include "host/core/Color.h"
#include "host/core/Fwd.h"
#include "nodus/base/GuidEx.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

// A sign whose caption is a text id, looked up in the player's language by its views.
class ICaption {
public:
    virtual ~ICaption() = default;
    virtual Nodus::GuidEx GetGuid() const = 0;
    virtual void SetGuid(const Nodus::GuidEx& guid) = 0;
};

// How a caption's characters are drawn.
class IText {
public:
    virtual ~IText() = default;
    virtual float GetCharacterSize() const = 0;
    virtual void SetCharacterSize(float size) = 0;
    virtual Host::Color GetCharactersColor() const = 0;
    virtual void SetCharactersColor(const Host::Color& color) = 0;
};

// The picture under a caption.
class ISprite {
public:
    virtual ~ISprite() = default;
    virtual Host::Texture* GetBaseImage() const = 0;
    virtual void SetBaseImage(Host::Texture* image) = 0;
};

} // namespace Assets::Scripts::LevelObjects::Models::Static
