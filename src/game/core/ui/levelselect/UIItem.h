#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/SceneComponent.h"

#include <vector>

namespace Host {
class RectTransform;
class SceneObject;
} // namespace Host

namespace Assets::Scripts::Core::UI {

class UILink;

// Something placed on the level map: anchors, gates and their entries, help characters, story markers.
class UIItem : public Host::SceneComponent {
public:
    std::vector<UILink*> mLinks;

    // Moves an interface element onto the item: its world place and rotation, and, as interface elements lie
    // where their rectangles put them, its pivot onto the pivot of the item's rectangle.
    void PlaceOnItem(Host::RectTransform& root) const;

    static void Declare(ClassTable& table);
};

// Joins two items of the map, with a shown and a hidden look; the map's content drives it.
class UILink : public Host::SceneComponent {
public:
    UIItem* From = nullptr;
    UIItem* To = nullptr;
    Host::SceneObject* VisibleSkinRoot = nullptr;
    Host::SceneObject* HideSkinRoot = nullptr;

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core::UI
