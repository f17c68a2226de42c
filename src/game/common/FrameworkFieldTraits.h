#pragma once

#include "host/content/FieldTraits.h"
#include "nodus/base/BoolMatrix4x4.h"
#include "nodus/base/GuidEx.h"
#include "nodus/base/Param.h"
#include "nodus/base/Vector2f.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <stdexcept>
#include <string>

// The content forms of the framework's values that level objects and catalogues hold as fields:
// - an id is its 32 lower-case hexadecimal digits;
// - a Param is its JSON value: true or false for a Bool, an integer for an Int, any other number for a
//   Float (so 1.0 is a Float and 1 an Int);
// - a 2D vector is [x, y];
// - a 4 by 4 grid of flags is its text of 16 blank-separated "0" and "1", bit 0 first.
namespace Host {

template <> struct FieldTraits<Nodus::GuidEx> {
    static std::string TypeName() { return "GuidEx"; }
    static nlohmann::json ToJson(const Nodus::GuidEx& v, References&) { return v.ToString(); }
    static Nodus::GuidEx FromJson(const nlohmann::json& j, References&) {
        if (!j.is_string()) throw std::invalid_argument("expected an id of 32 hexadecimal digits");
        return Nodus::GuidEx(j.get<std::string>());
    }
};

template <> struct FieldTraits<Nodus::BoolMatrix4x4> {
    static std::string TypeName() { return "BoolMatrix4x4"; }
    static nlohmann::json ToJson(const Nodus::BoolMatrix4x4& v, References&) { return v.ToString(); }
    static Nodus::BoolMatrix4x4 FromJson(const nlohmann::json& j, References&) {
        const auto matrix = j.is_string() ? Nodus::BoolMatrix4x4::TryParse(j.get<std::string>()) : std::nullopt;
        if (!matrix) throw std::invalid_argument("expected 16 blank-separated 0 and 1");
        return *matrix;
    }
};

template <> struct FieldTraits<Nodus::Param> {
    static std::string TypeName() { return "Param"; }
    static nlohmann::json ToJson(const Nodus::Param& v, References&) {
        switch (v.Type()) {
        case Nodus::ParamType::Bool:
            return Nodus::Param::GetBool(v);
        case Nodus::ParamType::Int:
            return Nodus::Param::GetInt(v);
        case Nodus::ParamType::Float:
            return Nodus::Param::GetFloat(v);
        }
        throw std::invalid_argument("the Param holds no value");
    }
    static Nodus::Param FromJson(const nlohmann::json& j, References& r) {
        if (j.is_boolean()) return Nodus::Param(j.get<bool>());
        if (j.is_number_integer()) return Nodus::Param(FieldTraits<std::int32_t>::FromJson(j, r));
        if (j.is_number()) return Nodus::Param(FieldTraits<float>::FromJson(j, r));
        throw std::invalid_argument("expected true, false, an integer or a number");
    }
};

template <> struct FieldTraits<Nodus::Vector2f> {
    static std::string TypeName() { return "Vector2f"; }
    static nlohmann::json ToJson(const Nodus::Vector2f& v, References&) {
        return nlohmann::json::array({v.X, v.Y});
    }
    static Nodus::Vector2f FromJson(const nlohmann::json& j, References& r) {
        const Vector2 v = FieldTraits<Vector2>::FromJson(j, r);
        return {v.x, v.y};
    }
};

} // namespace Host
