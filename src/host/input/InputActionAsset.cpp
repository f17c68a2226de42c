/*
 * Keeps the action maps and control schemes of an input description and translates them to and
 * from JSON content. On reading, the FieldTraits specialisations turn JSON into plain values and
 * reject unknown keys; the setters in Declare then build a temporary asset from these values and
 * take over its contents. Writing goes from the live maps through the same descriptions back to
 * JSON. mMaps owns the maps while mMapList points to the same maps in the same order, so the two
 * must change together.
 */
#include "host/input/InputActionAsset.h"

#include "host/content/ClassTableFields.h"
#include "host/input/InputControlPath.h"

#include <initializer_list>
#include <stdexcept>

namespace Host {
namespace {

// The content form of one map: read whole, then built.
struct ActionDescription {
    std::string name;
    InputActionType type = InputActionType::Button;
    std::vector<InputBinding> bindings;
};

struct MapDescription {
    std::string name;
    std::vector<ActionDescription> actions;
};

// A misspelt key such as "grops" throws here. Without this check it would pass unnoticed, because
// TextOf and Flag read an absent key as empty or false.
void OnlyKeys(const nlohmann::json& j, std::initializer_list<std::string_view> keys, const char* what) {
    if (!j.is_object()) throw std::invalid_argument(std::string("expected ") + what + " as an object");
    for (const auto& [key, value] : j.items()) {
        bool known = false;
        for (const std::string_view allowed : keys) known = known || key == allowed;
        if (!known) throw std::invalid_argument(std::string("unknown key '") + key + "' in " + what);
    }
}

std::string TextOf(const nlohmann::json& j, const char* key, References& r) {
    // The key is tested first because operator[] on a const JSON object is undefined for a missing
    // key.
    return j.contains(key) ? FieldTraits<std::string>::FromJson(j[key], r) : std::string();
}

bool Flag(const nlohmann::json& j, const char* key, References& r) {
    return j.contains(key) && FieldTraits<bool>::FromJson(j[key], r);
}

std::string_view TypeName(InputActionType type) {
    switch (type) {
    case InputActionType::Button:
        return "Button";
    case InputActionType::Value:
        return "Value";
    case InputActionType::PassThrough:
        return "PassThrough";
    }
    // Reached for a value that no case names; it is written as the type that reading assumes when
    // none is given.
    return "Button";
}

} // namespace

template <> struct FieldTraits<InputBinding> {
    static std::string TypeName() { return "InputBinding"; }
    // Leaves out empty texts and false flags, which FromJson reads back as the same defaults. The
    // path is written even when empty.
    static nlohmann::json ToJson(const InputBinding& b, References&) {
        nlohmann::json j = nlohmann::json::object();
        if (!b.name.empty()) j["name"] = b.name;
        j["path"] = b.path;
        if (!b.groups.empty()) j["groups"] = b.groups;
        if (!b.interactions.empty()) j["interactions"] = b.interactions;
        if (b.isComposite) j["composite"] = true;
        if (b.isPartOfComposite) j["part"] = true;
        return j;
    }
    static InputBinding FromJson(const nlohmann::json& j, References& r) {
        OnlyKeys(j, {"name", "path", "groups", "interactions", "composite", "part"}, "a binding");
        InputBinding binding;
        binding.name = TextOf(j, "name", r);
        binding.path = TextOf(j, "path", r);
        binding.groups = TextOf(j, "groups", r);
        binding.interactions = TextOf(j, "interactions", r);
        binding.isComposite = Flag(j, "composite", r);
        binding.isPartOfComposite = Flag(j, "part", r);
        if (binding.isComposite && binding.isPartOfComposite)
            throw std::invalid_argument("a binding is either a composite or one of its parts");
        return binding;
    }
};

template <> struct FieldTraits<ActionDescription> {
    static std::string TypeName() { return "InputAction"; }
    static nlohmann::json ToJson(const ActionDescription& a, References& r) {
        // The free function needs its Host:: prefix, because this struct's own TypeName, which
        // takes no argument, hides it.
        return {{"name", a.name},
                {"type", std::string(Host::TypeName(a.type))},
                {"bindings", FieldTraits<std::vector<InputBinding>>::ToJson(a.bindings, r)}};
    }
    static ActionDescription FromJson(const nlohmann::json& j, References& r) {
        OnlyKeys(j, {"name", "type", "bindings"}, "an action");
        ActionDescription action;
        action.name = TextOf(j, "name", r);
        // An absent type means Button, but a present one must match exactly: "button" in lower
        // case throws.
        const std::string type = j.contains("type") ? TextOf(j, "type", r) : "Button";
        if (type == "Button")
            action.type = InputActionType::Button;
        else if (type == "Value")
            action.type = InputActionType::Value;
        else if (type == "PassThrough")
            action.type = InputActionType::PassThrough;
        else
            throw std::invalid_argument("unknown action type '" + type + "'");
        if (j.contains("bindings"))
            action.bindings = FieldTraits<std::vector<InputBinding>>::FromJson(j["bindings"], r);
        return action;
    }
};

template <> struct FieldTraits<MapDescription> {
    static std::string TypeName() { return "InputActionMap"; }
    static nlohmann::json ToJson(const MapDescription& m, References& r) {
        return {{"name", m.name},
                {"actions", FieldTraits<std::vector<ActionDescription>>::ToJson(m.actions, r)}};
    }
    static MapDescription FromJson(const nlohmann::json& j, References& r) {
        OnlyKeys(j, {"name", "actions"}, "an action map");
        MapDescription map;
        // A missing name passes here as an empty text; the InputActionMap constructor rejects it
        // once the maps setter builds the map.
        map.name = TextOf(j, "name", r);
        if (j.contains("actions"))
            map.actions = FieldTraits<std::vector<ActionDescription>>::FromJson(j["actions"], r);
        return map;
    }
};

template <> struct FieldTraits<InputDeviceRequirement> {
    static std::string TypeName() { return "InputDeviceRequirement"; }
    static nlohmann::json ToJson(const InputDeviceRequirement& d, References&) {
        return {{"path", d.controlPath}, {"optional", d.isOptional}};
    }
    static InputDeviceRequirement FromJson(const nlohmann::json& j, References& r) {
        OnlyKeys(j, {"path", "optional"}, "a device requirement");
        InputDeviceRequirement requirement{TextOf(j, "path", r), Flag(j, "optional", r)};
        // The result is dropped: the call serves as a check, and the path stays stored as text.
        // AddControlScheme makes the same call for schemes built in code.
        InputControlPath::Parse(requirement.controlPath);
        return requirement;
    }
};

template <> struct FieldTraits<InputControlScheme> {
    static std::string TypeName() { return "InputControlScheme"; }
    static nlohmann::json ToJson(const InputControlScheme& s, References& r) {
        return {
            {"name", s.name},
            {"bindingGroup", s.bindingGroup},
            {"devices", FieldTraits<std::vector<InputDeviceRequirement>>::ToJson(s.deviceRequirements, r)}};
    }
    static InputControlScheme FromJson(const nlohmann::json& j, References& r) {
        OnlyKeys(j, {"name", "bindingGroup", "devices"}, "a control scheme");
        InputControlScheme scheme;
        scheme.name = TextOf(j, "name", r);
        // The name must be read before this line, as it is the fallback: a scheme "Keyboard"
        // without a bindingGroup gets the group "Keyboard".
        scheme.bindingGroup = j.contains("bindingGroup") ? TextOf(j, "bindingGroup", r) : scheme.name;
        if (j.contains("devices"))
            scheme.deviceRequirements =
                FieldTraits<std::vector<InputDeviceRequirement>>::FromJson(j["devices"], r);
        return scheme;
    }
};

InputActionAsset::InputActionAsset() = default;

InputActionAsset::~InputActionAsset() {
    // The actions are disabled while their maps still exist, before the members are destroyed.
    ClearMaps();
}

// Pointers and references obtained earlier from FindActionMap, FindAction or AddActionMap dangle
// after this, since mMaps owns the maps and the maps own their actions.
void InputActionAsset::ClearMaps() {
    for (InputActionMap* map : mMapList) map->Disable();
    mMapList.clear();
    mMaps.clear();
}

InputActionMap* InputActionAsset::FindActionMap(std::string_view name) const {
    for (InputActionMap* map : mMapList)
        if (map->name() == name) return map;
    return nullptr;
}

InputSystemAction* InputActionAsset::FindAction(std::string_view name) const {
    // Splits at the first slash: "Game/Jump" looks for "Jump" in the map "Game", and "Game/A/B"
    // for "A/B". A name with a slash is not searched for in the other maps, even when the named
    // map is absent.
    const std::size_t slash = name.find('/');
    if (slash != std::string_view::npos) {
        const InputActionMap* map = FindActionMap(name.substr(0, slash));
        return map != nullptr ? map->FindAction(name.substr(slash + 1)) : nullptr;
    }
    // The first map with such an action wins, so an action of the same name in a later map needs
    // the "Map/Action" form.
    for (const InputActionMap* map : mMapList)
        if (InputSystemAction* action = map->FindAction(name)) return action;
    return nullptr;
}

InputActionMap& InputActionAsset::AddActionMap(std::string name) {
    if (FindActionMap(name) != nullptr)
        throw std::invalid_argument("The input description has a map '" + name + "' already.");
    auto map = std::make_unique<InputActionMap>(std::move(name));
    map->mAsset = this;
    // Taken before the move below leaves the unique_ptr null. The map itself stays at its heap
    // address, so this reference and the pointer in mMapList hold even when mMaps grows.
    InputActionMap& made = *map;
    mMaps.push_back(std::move(map));
    mMapList.push_back(&made);
    return made;
}

const InputControlScheme* InputActionAsset::FindControlScheme(std::string_view name) const {
    for (const InputControlScheme& scheme : mSchemes)
        if (scheme.name == name) return &scheme;
    return nullptr;
}

void InputActionAsset::AddControlScheme(InputControlScheme scheme) {
    if (FindControlScheme(scheme.name) != nullptr)
        throw std::invalid_argument("The input description has a control scheme '" + scheme.name +
                                    "' already.");
    // Runs before the push_back, so an exception from Parse leaves the list of schemes unchanged.
    for (const InputDeviceRequirement& requirement : scheme.deviceRequirements)
        InputControlPath::Parse(requirement.controlPath);
    mSchemes.push_back(std::move(scheme));
}

// One enabled action in one map is enough, so true does not mean that the whole asset is enabled.
// An asset without maps gives false.
bool InputActionAsset::enabled() const {
    for (const InputActionMap* map : mMapList)
        if (map->enabled()) return true;
    return false;
}

void InputActionAsset::Enable() {
    for (InputActionMap* map : mMapList) map->Enable();
}

void InputActionAsset::Disable() {
    for (InputActionMap* map : mMapList) map->Disable();
}

// Each property has a getter that copies the current state out and a setter that replaces the
// whole list, not merging with what was there. The two setters are independent: new maps leave the
// schemes alone, and the reverse.
void InputActionAsset::Declare(ClassTable& table) {
    using Asset = InputActionAsset;
    table.Class<InputActionAsset>("InputActionAsset")
        .Property(
            "maps",
            [](const Asset& asset) {
                std::vector<MapDescription> maps;
                for (const InputActionMap* map : asset.actionMaps()) {
                    // The reference is used only until the next emplace_back, which may move the
                    // vector's elements.
                    MapDescription& description = maps.emplace_back(MapDescription{map->name(), {}});
                    for (const InputSystemAction* action : map->actions())
                        description.actions.push_back(ActionDescription{
                            action->name(), action->type(),
                            std::vector<InputBinding>(action->bindings().begin(), action->bindings().end())});
                }
                return maps;
            },
            [](Asset& asset, const std::vector<MapDescription>& maps) {
                // Built aside first, so a description that fails leaves the asset as it was.
                InputActionAsset built;
                // A duplicate map or action name, or an empty map name, throws in here; the
                // temporary then discards its half-built maps.
                for (const MapDescription& description : maps) {
                    InputActionMap& map = built.AddActionMap(description.name);
                    for (const ActionDescription& action : description.actions) {
                        InputSystemAction& made = map.AddAction(action.name, action.type);
                        for (const InputBinding& binding : action.bindings) made.AddBinding(binding);
                    }
                }
                // The old maps end here, and whether they were enabled is not carried over: this
                // setter does not call Enable on the new ones.
                asset.ClearMaps();
                // Only the owning pointers move, not the maps, so the plain pointers taken over
                // with mMapList still match.
                asset.mMaps = std::move(built.mMaps);
                asset.mMapList = std::move(built.mMapList);
                // AddActionMap pointed each map at the temporary, which dies when this setter
                // returns; without this step asset() would dangle.
                for (InputActionMap* map : asset.mMapList) map->mAsset = &asset;
            })
        .Property(
            "controlSchemes", [](const Asset& asset) { return asset.mSchemes; },
            [](Asset& asset, const std::vector<InputControlScheme>& schemes) {
                // Duplicate names and the path checks are dealt with on the temporary, so an
                // exception leaves the present schemes as they were.
                InputActionAsset built;
                for (const InputControlScheme& scheme : schemes) built.AddControlScheme(scheme);
                asset.mSchemes = std::move(built.mSchemes);
            });
}

} // namespace Host
