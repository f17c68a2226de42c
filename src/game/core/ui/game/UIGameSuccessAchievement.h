#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/Color.h"
#include "host/core/SceneComponent.h"

#include <cstdint>

namespace Host {
class Image;
class Sprite;
} // namespace Host

namespace Assets::Scripts::Core::UI {

// One unique item's icon on the results screen: a dim outline while the item is unknown, the full icon once
// it is held.
class UIGameSuccessPanel_Achievement : public Host::SceneComponent {
public:
    enum class Skin : std::int32_t { Unknown = 0, Open = 1 };

    // Template-set.
    Host::Image* StrokeIconImg = nullptr;
    Host::Image* IconImg = nullptr;
    Host::Image* UnknownIconImg = nullptr;
    Host::Color UnknownIconImgColor = Host::Color::white();
    Host::Color OpenIconImgColor = Host::Color::white();

    // The sprite of both the icon and its outline.
    void SetIcon(Host::Sprite* icon);
    void SetSkin(Skin skin);

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core::UI
