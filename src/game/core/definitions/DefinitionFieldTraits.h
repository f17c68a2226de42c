#pragma once

#include "game/common/FrameworkFieldTraits.h"
#include "game/common/SpriteReference.h"
#include "game/common/TemplateReference.h"
#include "host/content/FieldTraits.h"
#include "host/core/RectInt.h"
#include "nodus/base/GuidEx.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

// The content forms of the values the catalogues hold (ids as FrameworkFieldTraits.h gives them):
// - an integer rectangle is [x, y, width, height];
// - a sprite reference is the sprite's path in the content folder, or null; the headless host has no
//   sprites, so only the path is kept;
// - a template reference is a template descriptor ({"template": "Name"}) or null; the template must exist.
namespace Host {

template <> struct FieldTraits<RectInt> {
    static std::string TypeName() { return "RectInt"; }
    static nlohmann::json ToJson(const RectInt& v, References&) { return {v.x, v.y, v.width, v.height}; }
    static RectInt FromJson(const nlohmann::json& j, References& r) {
        if (!j.is_array() || j.size() != 4) throw std::invalid_argument("expected [x, y, width, height]");
        return {FieldTraits<std::int32_t>::FromJson(j[0], r), FieldTraits<std::int32_t>::FromJson(j[1], r),
                FieldTraits<std::int32_t>::FromJson(j[2], r), FieldTraits<std::int32_t>::FromJson(j[3], r)};
    }
};

template <> struct FieldTraits<Assets::Scripts::Common::SpriteReference> {
    static std::string TypeName() { return "SpriteReference"; }
    static nlohmann::json ToJson(const Assets::Scripts::Common::SpriteReference& v, References&) {
        if (v.Data().empty()) return nullptr;
        return v.Data();
    }
    static Assets::Scripts::Common::SpriteReference FromJson(const nlohmann::json& j, References&) {
        Assets::Scripts::Common::SpriteReference sprite;
        if (j.is_null()) return sprite;
        if (!j.is_string()) throw std::invalid_argument("expected the path of a sprite or null");
        sprite.SetData(j.get<std::string>());
        return sprite;
    }
};

template <> struct FieldTraits<Assets::Scripts::Common::TemplateReference> {
    static std::string TypeName() { return "TemplateReference"; }
    static nlohmann::json ToJson(const Assets::Scripts::Common::TemplateReference& v, References&) {
        if (v.Data().empty()) return nullptr;
        return {{"template", v.Data()}};
    }
    static Assets::Scripts::Common::TemplateReference FromJson(const nlohmann::json& j, References& r) {
        Assets::Scripts::Common::TemplateReference reference;
        if (j.is_null()) return reference;
        if (!j.is_object() || j.size() != 1 || !j.contains("template") || !j["template"].is_string())
            throw std::invalid_argument("expected {\"template\": \"<name>\"} or null");
        reference.SetData(j["template"].get<std::string>());
        reference.SetValue(FieldTraits<SceneObject*>::FromJson(j, r));
        return reference;
    }
};

} // namespace Host
