#pragma once

#include "game/levelobjects/views/items/ViewItem.h"
#include "host/core/Routine.h"
#include "nodus/base/Subscription.h"

namespace Assets::Scripts::LevelObjects::Views {

// The helm blinks while its unit is being destroyed: shown and hidden in turn, ending shown.
class HelmViewItem : public ViewItem {
public:
    // Template-set: the object blinked.
    Host::SceneObject* ModelRoot = nullptr;
    float BlinkingTime = 0.25f;

    void ManualAwake(Models::HeroMisc::InventoryItem* item) override;
    void ManualDestroy() override;

    static void Declare(ClassTable& table);

private:
    Host::Routine Blinking();

    Nodus::Subscription mStartDestruction;
    Host::RoutineHandle mBlinking;
};

} // namespace Assets::Scripts::LevelObjects::Views
