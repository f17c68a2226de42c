/*
 * Links a level object to its level, names it on demand and puts it in the level's per-step and
 * per-frame lists. Register stores the level, and world, game and list access all go through that
 * pointer, so it must come before joining a list. The list entries call the virtual
 * ManagedFixedUpdate and ManagedUpdate, and OnManagedDisable takes the object out again.
 */
#include "game/levelobjects/models/common/Model.h"
#include "game/core/GameContext.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/Level.h"
#include "game/levelobjects/models/common/ISecondary.h"
#include "host/content/Cloner.h"
#include "host/core/SceneObject.h"
#include "nodus/base/Exceptions.h"

#include <array>
#include <charconv>
#include <string_view>

namespace Assets::Scripts::LevelObjects::Models::Common {

namespace {

Core::Gameplay::LevelWorld& WorldOf(Core::Gameplay::LevelWorld* world) {
    if (world == nullptr) throw Nodus::NullReferenceException();
    return *world;
}

} // namespace

namespace {

struct NameCounterPart {
    std::int32_t Value = 0;
};

} // namespace

// The counter is a part of the game context, so objects of different types in one game draw from
// the same sequence.
std::int32_t& Model::NameCounter() const {
    // An object named before it is registered counts in the thread's current game.
    Core::GameContext& game = World() != nullptr ? World()->Game() : Core::GameContext::Current();
    return game.Part<NameCounterPart>().Value;
}

Core::Gameplay::LevelWorld* Model::World() const {
    return mLevel != nullptr ? &mLevel->World() : nullptr;
}

Core::GameContext& Model::Game() const {
    return WorldOf(World()).Game();
}

void Model::Register(Core::Gameplay::Level* level) {
    mLevel = level;
}

const std::string& Model::GetObjectType() const {
    if (mType.empty()) mType = Host::Cloner::NameWithoutClones(name());
    return mType;
}

const std::string& Model::GetObjectName() const {
    if (mName.empty()) {
        std::int32_t& counter = NameCounter();
        // Adding as unsigned makes the step past the largest 32-bit value wrap instead of being
        // undefined signed overflow.
        counter = static_cast<std::int32_t>(static_cast<std::uint32_t>(counter) + 1u);
        const std::string& type = GetObjectType();
        std::array<char, 12> digits{};
        const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), counter);
        (void)error; // 12 characters hold every 32-bit value
        // Type, hyphen and digits are sized up front: type "Saw" with counter 12 reserves 3 + 1 +
        // 2 = 6 characters for "Saw-12". The name is then cached, so later calls do not advance
        // the counter.
        mName.reserve(type.size() + 1 + static_cast<std::size_t>(end - digits.data()));
        mName.append(type).append(1, '-').append(digits.data(), end);
    }
    return mName;
}

void Model::OnManagedEnable() {}

void Model::Binding() {}

void Model::OnManagedDisable() {
    RemoveUpdateFromList();
    RemoveFixedUpdateFromList();
}

void Model::ManagedFixedUpdate() {}

void Model::ManagedUpdate() {}

void Model::AddFixedUpdateToList() {
    if (mFixedUpdate != nullptr) return;
    // The callback captures a bare this, so the object has to leave the list before it is
    // destroyed.
    mFixedUpdate = WorldOf(World()).AddFixedUpdateToList([this] { ManagedFixedUpdate(); });
}

void Model::RemoveFixedUpdateFromList() {
    // Returning before WorldOf lets an object that never joined, or was never registered, be
    // disabled without an exception.
    if (mFixedUpdate == nullptr) return;
    WorldOf(World()).RemoveFixedUpdateFromList(mFixedUpdate);
}

void Model::AddUpdateToList() {
    if (mUpdate != nullptr) return;
    mUpdate = WorldOf(World()).AddUpdateToList([this] { ManagedUpdate(); });
}

void Model::RemoveUpdateFromList() {
    if (mUpdate == nullptr) return;
    WorldOf(World()).RemoveUpdateFromList(mUpdate);
}

void Model::RebuildDependencies() {
    const Host::SceneObject& object = sceneObject();
    for (std::size_t i = 0; i < object.componentCount(); ++i)
        if (auto* secondary = dynamic_cast<ISecondary*>(object.componentAt(i))) secondary->Rebuild();
}

void Model::Declare(ClassTable& table) {
    table.Class<Model>("Model");
}

} // namespace Assets::Scripts::LevelObjects::Models::Common
