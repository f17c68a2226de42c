#include "game/levelobjects/models/common/Model.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/Level.h"
#include "game/levelobjects/models/common/ISecondary.h"
#include "host/core/SceneObject.h"
#include "nodus/base/Exceptions.h"
#include "nodus/conversion/ConversionNumbers.h"

#include <string_view>

namespace Assets::Scripts::LevelObjects::Models::Common {

namespace {

Core::Gameplay::LevelWorld& WorldOf(Core::Gameplay::LevelWorld* world) {
    if (world == nullptr) throw Nodus::NullReferenceException();
    return *world;
}

} // namespace

std::int32_t& Model::NameCounter() {
    static std::int32_t counter = 0;
    return counter;
}

void Model::ResetNameCounter() {
    NameCounter() = 0;
}

Core::Gameplay::LevelWorld* Model::World() const {
    return mLevel != nullptr ? &mLevel->World() : nullptr;
}

void Model::Register(Core::Gameplay::Level* level) {
    mLevel = level;
}

const std::string& Model::GetObjectType() const {
    if (mType.empty()) {
        constexpr std::string_view clone = "(Clone)";
        std::string type = name();
        for (auto at = type.find(clone); at != std::string::npos; at = type.find(clone, at))
            type.erase(at, clone.size());
        mType = std::move(type);
    }
    return mType;
}

const std::string& Model::GetObjectName() const {
    if (mName.empty()) {
        std::int32_t& counter = NameCounter();
        counter = static_cast<std::int32_t>(static_cast<std::uint32_t>(counter) + 1u);
        mName = GetObjectType() + "-" + Nodus::Conversion::ToString(counter);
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
    mFixedUpdate = WorldOf(World()).AddFixedUpdateToList([this] { ManagedFixedUpdate(); });
}

void Model::RemoveFixedUpdateFromList() {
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
