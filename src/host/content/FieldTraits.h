#pragma once

#include "host/content/Asset.h"
#include "host/content/References.h"
#include "host/core/Color.h"
#include "host/core/Quaternion.h"
#include "host/core/Rect.h"
#include "host/core/Ref.h"
#include "host/core/SceneObject.h"
#include "host/core/Vector2.h"
#include "host/core/Vector3.h"
#include "host/core/Vector4.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Host {

// How a field's C++ type maps to its JSON value: TypeName() for the registry, ToJson and FromJson (which
// throws invalid_argument or out_of_range for a value of the wrong kind or range). Specialize it for a
// type of your own (for a record of several values, an object or array of their JSON forms).
//
// A specialization may also offer Copy(value, references): the value FromJson(ToJson(value)) would give,
// made without JSON, with references mapped by References::Map. Copies of objects (templates instanced)
// then copy the field directly; without it they go through JSON.
template <class V> struct FieldTraits;

template <class V>
concept DirectlyCopied = requires(const V& value, References& references) {
    FieldTraits<V>::Copy(value, references);
};

namespace detail {

inline const nlohmann::json& NumberArray(const nlohmann::json& j, std::size_t minSize, std::size_t maxSize,
                                         const char* what) {
    if (!j.is_array() || j.size() < minSize || j.size() > maxSize)
        throw std::invalid_argument(std::string("expected ") + what);
    for (const auto& e : j)
        if (!e.is_number()) throw std::invalid_argument(std::string("expected ") + what);
    return j;
}

inline float ToFloat(const nlohmann::json& j) {
    if (!j.is_number()) throw std::invalid_argument("expected a number");
    const double d = j.get<double>();
    if (std::isfinite(d) && std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
        throw std::out_of_range("the number is too large for a float");
    return static_cast<float>(d);
}

} // namespace detail

template <> struct FieldTraits<bool> {
    static std::string TypeName() { return "bool"; }
    static nlohmann::json ToJson(bool v, References&) { return v; }
    static bool FromJson(const nlohmann::json& j, References&) {
        if (!j.is_boolean()) throw std::invalid_argument("expected true or false");
        return j.get<bool>();
    }
    static bool Copy(bool v, References&) { return v; }
};

template <class I>
requires(std::is_integral_v<I> && !std::is_same_v<I, bool>) struct FieldTraits<I> {
    static std::string TypeName() {
        return std::string(std::is_signed_v<I> ? "int" : "uint") + std::to_string(sizeof(I) * 8);
    }
    static nlohmann::json ToJson(I v, References&) { return v; }
    static I FromJson(const nlohmann::json& j, References&) {
        if (j.is_number_unsigned()) {
            const auto u = j.get<std::uint64_t>();
            if (!std::in_range<I>(u)) throw std::out_of_range("the integer is out of the field's range");
            return static_cast<I>(u);
        }
        if (j.is_number_integer()) {
            const auto s = j.get<std::int64_t>();
            if (!std::in_range<I>(s)) throw std::out_of_range("the integer is out of the field's range");
            return static_cast<I>(s);
        }
        throw std::invalid_argument("expected an integer");
    }
    static I Copy(I v, References&) { return v; }
};

template <> struct FieldTraits<float> {
    static std::string TypeName() { return "float"; }
    static nlohmann::json ToJson(float v, References&) { return v; }
    static float FromJson(const nlohmann::json& j, References&) { return detail::ToFloat(j); }
    static float Copy(float v, References&) { return v; }
};

template <> struct FieldTraits<double> {
    static std::string TypeName() { return "double"; }
    static nlohmann::json ToJson(double v, References&) { return v; }
    static double FromJson(const nlohmann::json& j, References&) {
        if (!j.is_number()) throw std::invalid_argument("expected a number");
        return j.get<double>();
    }
    static double Copy(double v, References&) { return v; }
};

template <> struct FieldTraits<std::string> {
    static std::string TypeName() { return "string"; }
    static nlohmann::json ToJson(const std::string& v, References&) { return v; }
    static std::string FromJson(const nlohmann::json& j, References&) {
        if (!j.is_string()) throw std::invalid_argument("expected a string");
        return j.get<std::string>();
    }
    static std::string Copy(const std::string& v, References&) { return v; }
};

template <class E>
requires std::is_enum_v<E>
struct FieldTraits<E> {
    using Underlying = std::underlying_type_t<E>;
    static std::string TypeName() { return "enum"; }
    static nlohmann::json ToJson(E v, References&) { return static_cast<Underlying>(v); }
    static E FromJson(const nlohmann::json& j, References& r) {
        return static_cast<E>(FieldTraits<Underlying>::FromJson(j, r));
    }
    static E Copy(E v, References&) { return v; }
};

template <> struct FieldTraits<Vector2> {
    static std::string TypeName() { return "Vector2"; }
    static nlohmann::json ToJson(const Vector2& v, References&) { return {v.x, v.y}; }
    static Vector2 FromJson(const nlohmann::json& j, References&) {
        detail::NumberArray(j, 2, 2, "[x, y]");
        return {detail::ToFloat(j[0]), detail::ToFloat(j[1])};
    }
    static Vector2 Copy(const Vector2& v, References&) { return v; }
};

template <> struct FieldTraits<Vector3> {
    static std::string TypeName() { return "Vector3"; }
    static nlohmann::json ToJson(const Vector3& v, References&) { return {v.x, v.y, v.z}; }
    static Vector3 FromJson(const nlohmann::json& j, References&) {
        detail::NumberArray(j, 3, 3, "[x, y, z]");
        return {detail::ToFloat(j[0]), detail::ToFloat(j[1]), detail::ToFloat(j[2])};
    }
    static Vector3 Copy(const Vector3& v, References&) { return v; }
};

template <> struct FieldTraits<Quaternion> {
    static std::string TypeName() { return "Quaternion"; }
    static nlohmann::json ToJson(const Quaternion& q, References&) { return {q.x, q.y, q.z, q.w}; }
    static Quaternion FromJson(const nlohmann::json& j, References&) {
        detail::NumberArray(j, 4, 4, "[x, y, z, w]");
        return Quaternion(detail::ToFloat(j[0]), detail::ToFloat(j[1]), detail::ToFloat(j[2]),
                          detail::ToFloat(j[3]))
            .normalized();
    }
    static Quaternion Copy(const Quaternion& q, References&) { return Quaternion(q.x, q.y, q.z, q.w).normalized(); }
};

template <> struct FieldTraits<Color> {
    static std::string TypeName() { return "Color"; }
    static nlohmann::json ToJson(const Color& c, References&) { return {c.r, c.g, c.b, c.a}; }
    static Color FromJson(const nlohmann::json& j, References&) {
        detail::NumberArray(j, 3, 4, "[r, g, b] or [r, g, b, a]");
        return {detail::ToFloat(j[0]), detail::ToFloat(j[1]), detail::ToFloat(j[2]),
                j.size() == 4 ? detail::ToFloat(j[3]) : 1.0f};
    }
    static Color Copy(const Color& c, References&) { return c; }
};

template <> struct FieldTraits<Vector4> {
    static std::string TypeName() { return "Vector4"; }
    static nlohmann::json ToJson(const Vector4& v, References&) { return {v.x, v.y, v.z, v.w}; }
    static Vector4 FromJson(const nlohmann::json& j, References&) {
        detail::NumberArray(j, 4, 4, "[x, y, z, w]");
        return {detail::ToFloat(j[0]), detail::ToFloat(j[1]), detail::ToFloat(j[2]), detail::ToFloat(j[3])};
    }
    static Vector4 Copy(const Vector4& v, References&) { return v; }
};

template <> struct FieldTraits<Rect> {
    static std::string TypeName() { return "Rect"; }
    static nlohmann::json ToJson(const Rect& r, References&) { return {r.x, r.y, r.width, r.height}; }
    static Rect FromJson(const nlohmann::json& j, References&) {
        detail::NumberArray(j, 4, 4, "[x, y, width, height]");
        return {detail::ToFloat(j[0]), detail::ToFloat(j[1]), detail::ToFloat(j[2]), detail::ToFloat(j[3])};
    }
    static Rect Copy(const Rect& v, References&) { return v; }
};

template <> struct FieldTraits<SceneObject*> {
    static std::string TypeName() { return "object"; }
    static nlohmann::json ToJson(const SceneObject* v, References& r) { return r.Write(v); }
    static SceneObject* FromJson(const nlohmann::json& j, References& r) { return FromTarget(r.Read(j)); }
    static SceneObject* Copy(const SceneObject* v, References& r) { return FromTarget(r.Map(v)); }
    static SceneObject* FromTarget(Object* target) {
        if (!target) return nullptr;
        if (auto* o = dynamic_cast<SceneObject*>(target)) return o;
        if (auto* c = dynamic_cast<SceneComponent*>(target)) return &c->sceneObject();
        throw std::invalid_argument("the reference does not name a scene object");
    }
};

template <> struct FieldTraits<Transform*> {
    static std::string TypeName() { return "transform"; }
    static nlohmann::json ToJson(const Transform* v, References& r) {
        return r.Write(v ? &v->sceneObject() : nullptr);
    }
    static Transform* FromJson(const nlohmann::json& j, References& r) {
        SceneObject* o = FieldTraits<SceneObject*>::FromJson(j, r);
        return o ? &o->transform() : nullptr;
    }
    static Transform* Copy(const Transform* v, References& r) {
        SceneObject* o = FieldTraits<SceneObject*>::FromTarget(r.Map(v ? &v->sceneObject() : nullptr));
        return o ? &o->transform() : nullptr;
    }
};

// References to components (by class or by an interface they implement) and to assets.
template <class P>
requires(std::is_class_v<P>&& std::is_polymorphic_v<P> &&
         !std::is_same_v<P, SceneObject>) struct FieldTraits<P*> {
    static std::string TypeName() { return std::is_base_of_v<Asset, P> ? "asset" : "component"; }
    static nlohmann::json ToJson(const P* v, References& r) {
        return r.Write(v ? dynamic_cast<const Object*>(v) : nullptr);
    }
    static P* FromJson(const nlohmann::json& j, References& r) { return FromTarget(r.Read(j)); }
    static P* Copy(const P* v, References& r) {
        return FromTarget(r.Map(v ? dynamic_cast<const Object*>(v) : nullptr));
    }
    static P* FromTarget(Object* target) {
        if (!target) return nullptr;
        if constexpr (!std::is_base_of_v<Asset, P>) {
            if (auto* o = dynamic_cast<SceneObject*>(target)) {
                if (P* c = o->GetComponent<P>()) return c;
                throw std::invalid_argument("the object '" + o->name() +
                                            "' has no component of the field's type");
            }
        }
        if (P* p = dynamic_cast<P*>(target)) return p;
        throw std::invalid_argument("the reference is not of the field's type");
    }
};

template <class P> struct FieldTraits<Ref<P>> {
    static std::string TypeName() { return FieldTraits<P*>::TypeName(); }
    static nlohmann::json ToJson(const Ref<P>& v, References& r) {
        return FieldTraits<P*>::ToJson(v.get(), r);
    }
    static Ref<P> FromJson(const nlohmann::json& j, References& r) {
        return Ref<P>(FieldTraits<P*>::FromJson(j, r));
    }
    static Ref<P> Copy(const Ref<P>& v, References& r) { return Ref<P>(FieldTraits<P*>::Copy(v.get(), r)); }
};

template <class E> struct FieldTraits<std::vector<E>> {
    static std::string TypeName() { return "list<" + FieldTraits<E>::TypeName() + ">"; }
    static nlohmann::json ToJson(const std::vector<E>& v, References& r) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& e : v) out.push_back(FieldTraits<E>::ToJson(e, r));
        return out;
    }
    static std::vector<E> FromJson(const nlohmann::json& j, References& r) {
        if (!j.is_array()) throw std::invalid_argument("expected a list");
        std::vector<E> out;
        out.reserve(j.size());
        for (const auto& e : j) out.push_back(FieldTraits<E>::FromJson(e, r));
        return out;
    }
    static std::vector<E> Copy(const std::vector<E>& v, References& r)
    requires DirectlyCopied<E>
    {
        std::vector<E> out;
        out.reserve(v.size());
        for (const auto& e : v) out.push_back(FieldTraits<E>::Copy(e, r));
        return out;
    }
};

} // namespace Host
