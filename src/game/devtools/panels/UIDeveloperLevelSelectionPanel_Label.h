#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/SceneComponent.h"

namespace Host {
class Image;
class RectTransform;
class Text;
} // namespace Host

namespace Assets::Scripts::DevTools {

// The name of a level in the developer level list.
class UIDeveloperLevelSelectionPanel_Label : public Host::SceneComponent {
public:
    Host::RectTransform* Transform = nullptr;
    Host::Image* BackgroundImg = nullptr;
    Host::Text* LabelTxt = nullptr;

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::DevTools
