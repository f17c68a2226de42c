/*
 * Applies the lighting of an environment group to the current render settings and to the scene's
 * main light. Setup goes from the scene to its level, from the level's services to the
 * definitions, and from those to the colour settings, where it looks up the entry of the stored
 * group. SetGroup only stores the value, so Setup or MarkGroupDirty has to follow before a new
 * group shows.
 */
#include "game/core/gameplay/LevelGI.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/definitions/DefaultTemplatesLinker.h"
#include "game/core/gameplay/Level.h"
#include "game/core/gameplay/MiscColorsSettings.h"
#include "game/levelobjects/views/ILamp.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Scene.h"
#include "host/core/SceneObject.h"
#include "host/render/Light.h"
#include "host/render/RenderSettings.h"
#include "nodus/base/Exceptions.h"

#include <array>
#include <string>

namespace Assets::Scripts::Core::Gameplay {

namespace {

// Used for the error text only. The table is indexed by the enum's numeric value, so its order
// must follow the enum; a value past the end, such as 6, comes out as "6".
std::string GroupName(EnvironmentColorGroup group) {
    static constexpr std::array<const char*, 6> names = {"Neutral", "Warm", "Cold", "Dark", "Hell", "Poison"};
    const auto index = static_cast<std::size_t>(group);
    return index < names.size() ? names[index] : std::to_string(static_cast<std::int32_t>(group));
}

// The definitions handed to the level of the scene; a scene without a level was handed none.
const DefaultTemplatesLinker& DefinitionsOf(const Host::Scene* scene) {
    if (const BaseLevel* level = scene != nullptr ? scene->FindComponent<BaseLevel>() : nullptr)
        return level->Services().RequireDefinitions();
    // A default-made record has no definitions, so this throws the same exception as a level that
    // was handed none.
    return LevelServices().RequireDefinitions();
}

const MiscColorsSettings& ColorsSettings(const Host::Scene* scene) {
    // The cast gives null both for an unset entry and for an asset of another class, so one check
    // covers the two.
    const auto* settings = dynamic_cast<const MiscColorsSettings*>(DefinitionsOf(scene).MiscColorsSettings);
    if (settings == nullptr) throw Nodus::InvalidOperationException("The colour settings are not set.");
    return *settings;
}

} // namespace

void LevelGI::Setup() {
    // The reflection is written before the group is looked up, so it stays in place when the
    // lookup throws, while the lights keep their old values.
    Host::RenderSettings& render = Host::RenderSettings::Current();
    render.defaultReflectionMode = Host::DefaultReflectionMode::Custom;
    render.customReflection = Reflection;

    const EnvironmentGroup* entry = ColorsSettings(sceneObject().scene()).FindEnvironmentGroup(mGroup);
    if (entry == nullptr)
        throw Nodus::KeyNotFoundException("The colour settings have no environment group " +
                                          GroupName(mGroup) + ".");
    if (MainLight != nullptr) {
        MainLight->color = entry->LightColor;
        MainLight->intensity = entry->LightIntensity;
    }
    render.ambientMode = Host::AmbientMode::Flat;
    render.ambientLight = entry->AmbientColor;
}

void LevelGI::MarkGroupDirty() {
    Setup();
    const Host::Scene* scene = sceneObject().scene();
    const Level* level = scene != nullptr ? scene->FindComponent<Level>() : nullptr;
    if (level == nullptr) return;
    for (LevelObjects::Views::ILamp* lamp :
         level->sceneObject().GetComponentsInChildren<LevelObjects::Views::ILamp>())
        lamp->SetColorGroup(lamp->GetColorGroup());
}

void LevelGI::Declare(ClassTable& table) {
    table.Class<LevelGI>("LevelGI")
        .Field("mGroup", &LevelGI::mGroup)
        .Field("MainLight", &LevelGI::MainLight)
        .Field("Reflection", &LevelGI::Reflection);
}

} // namespace Assets::Scripts::Core::Gameplay
