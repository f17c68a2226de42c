/*
 * Collects the positions of notable objects when the part is enabled, then moves the hero through
 * them one call at a time. The list and the running index are the shared state: enabling rebuilds
 * the list but leaves the index, which the teleport brings back into range before use.
 */
#include "game/levelobjects/models/heromisc/HeroDebug.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/LevelWorld.h"
#include "game/levelobjects/models/collected/ChargeModel.h"
#include "game/levelobjects/models/collected/CodeChipModel.h"
#include "game/levelobjects/models/collected/KeyModel.h"
#include "game/levelobjects/models/collected/QuestItemMapItemModel.h"
#include "game/levelobjects/models/collected/StoryChipModel.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "game/levelobjects/models/portals/DoorModelEx.h"
#include "game/levelobjects/models/static/interactive/ButtonModel.h"
#include "game/levelobjects/models/static/interactive/KeyholeModel.h"
#include "game/levelobjects/models/static/interactive/LeverModel.h"
#include "game/levelobjects/models/static/interactive/WiringCabinetModel.h"
#include "host/content/ClassTableFields.h"
#include "nodus/base/Exceptions.h"

namespace Assets::Scripts::LevelObjects::Models::HeroMisc {

namespace {

// Copies positions instead of keeping object pointers, so the list stays usable when an object
// later moves or is destroyed.
template <class T> void AddPlaces(const Core::Gameplay::LevelWorld& world, std::vector<Nodus::Vector2f>& places) {
    std::vector<T*> found;
    world.GetObjects(found);
    for (const T* object : found) places.push_back(object->Position());
}

} // namespace

void HeroDebug::OnManagedEnable() {
    // Checked before the list is cleared, so a failed enable leaves the earlier places untouched.
    if (Model == nullptr || Model->World() == nullptr) throw Nodus::NullReferenceException();
    const Core::Gameplay::LevelWorld& world = *Model->World();
    mObjects.clear();
    // The order of these calls is the order of the teleport tour.
    AddPlaces<Collected::ChargeModel>(world, mObjects);
    AddPlaces<Collected::QuestItemMapItemModel>(world, mObjects);
    AddPlaces<Static::Interactive::WiringCabinetModel>(world, mObjects);
    AddPlaces<Collected::StoryChipModel>(world, mObjects);
    AddPlaces<Collected::CodeChipModel>(world, mObjects);
    AddPlaces<Collected::KeyModel>(world, mObjects);
    AddPlaces<Static::Interactive::ButtonModel>(world, mObjects);
    AddPlaces<Static::Interactive::LeverModel>(world, mObjects);
    AddPlaces<Static::Interactive::KeyholeModel>(world, mObjects);
    AddPlaces<Portals::DoorModelEx>(world, mObjects);
}

void HeroDebug::TeleportToNextSignificantObject() {
    if (mObjects.empty() || Model == nullptr) return;
    // Wrapping before the access covers both the end of the list and a list that became shorter:
    // with 3 places, index 3 becomes 0 and index 5 becomes 2.
    mIndex %= static_cast<std::int32_t>(mObjects.size());
    Model->SetPosition(mObjects[static_cast<std::size_t>(mIndex)]);
    ++mIndex;
}

void HeroDebug::Declare(ClassTable& table) {
    table.Class<HeroDebug>("HeroDebug").Field("Model", &HeroDebug::Model);
}

} // namespace Assets::Scripts::LevelObjects::Models::HeroMisc
