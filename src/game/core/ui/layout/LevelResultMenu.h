#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/SceneComponent.h"

namespace Host {
class TextMesh;
}

namespace Assets::Scripts::Core::UI {

// The labels of a results board in the world; its score reads "#####" until something writes one.
class LevelResultMenu : public Host::SceneComponent {
public:
    // Template-set.
    Host::TextMesh* LevelScore = nullptr;
    Host::TextMesh* BonusLabel = nullptr;
    Host::TextMesh* TimeLabel = nullptr;

    static void Declare(ClassTable& table);

protected:
    void Start() override;
};

} // namespace Assets::Scripts::Core::UI
