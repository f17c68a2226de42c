/*
 * Blinks a model while its item is being destroyed. Awake subscribes to the item's start of
 * destruction, which launches a coroutine that hides and shows the model until the destruction
 * time is used up.
 */
#include "game/levelobjects/views/items/HelmViewItem.h"

#include "game/common/classes/ClassTable.h"
#include "game/levelobjects/models/heromisc/InventoryItem.h"
#include "host/content/ClassTableFields.h"
#include "host/core/SceneObject.h"

namespace Assets::Scripts::LevelObjects::Views {

void HelmViewItem::ManualAwake(Models::HeroMisc::InventoryItem* item) {
    ViewItem::ManualAwake(item);
    if (item == nullptr) return;
    mStartDestruction = item->OnInstanceStartDestruction.Subscribe(
        [this](Models::HeroMisc::InventoryItem*) { mBlinking = StartRoutine(Blinking()); });
}

void HelmViewItem::ManualDestroy() {
    // The subscription goes first, so no new blinking can start after the running routine is
    // stopped.
    mStartDestruction.Reset();
    StopRoutine(mBlinking);
    ViewItem::ManualDestroy();
}

Host::Routine HelmViewItem::Blinking() {
    // A template without a blinking time would never get through the destruction time.
    if (!(BlinkingTime > 0.0f)) co_return;
    float blinked = 0.0f;
    // Without an item the duration is 0 and the loop makes no pass.
    const float duration = mItem != nullptr ? mItem->DestructionTime() : 0.0f;
    // The time is checked only between whole passes: at 0.25 s and a duration of 1.2 s there are
    // three passes, 1.5 s in all.
    while (blinked < duration) {
        co_await Host::WaitForSeconds{BlinkingTime};
        if (ModelRoot != nullptr) ModelRoot->SetActive(false);
        co_await Host::WaitForSeconds{BlinkingTime};
        if (ModelRoot != nullptr) ModelRoot->SetActive(true);
        blinked += 2.0f * BlinkingTime;
    }
}

void HelmViewItem::Declare(ClassTable& table) {
    table.Class<HelmViewItem, ViewItem>("HelmViewItem")
        .Field("ModelRoot", &HelmViewItem::ModelRoot)
        .Field("BlinkingTime", &HelmViewItem::BlinkingTime);
}

} // namespace Assets::Scripts::LevelObjects::Views
