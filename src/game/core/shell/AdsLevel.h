#pragma once

#include "game/core/gameplay/BaseLevel.h"
#include "host/tasks/Task.h"
#include "game/common/classes/ClassTableFwd.h"

namespace Assets::Scripts::Core {

class AdsViewer;

// The level of the advert scene: it shows one advert through its viewer, then counts the play since the last
// advert from 0 again and loads the level the ended level's route stored.
class AdsLevel : public Gameplay::BaseLevel {
public:
    // Editor-set, on an inactive object of the scene.
    AdsViewer* mViewer = nullptr;

    void ManualAwake() override;

    static void Declare(ClassTable& table);

private:
    void OnViewerCompleted();
    // The advert may end while the load of this very level is still fading in; the next load waits for it.
    Host::Task<void> LoadNextLevelAsync();

    Host::Task<void> mLoadNext;
};

} // namespace Assets::Scripts::Core
