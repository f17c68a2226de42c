#pragma once

// The field conversion code of the class tables: only the sources that declare fields include this.

#include "host/content/ClassTable.h"
#include "host/content/FieldTraits.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <type_traits>
#include <utility>

namespace Host {

template <class T> struct FieldAccess {
    template <class V, class C> static FieldInfo Member(std::string name, V C::*member) {
        FieldInfo field{std::move(name), FieldTraits<V>::TypeName(),
                        [member](const Object& o, References& r) {
                            return FieldTraits<V>::ToJson(static_cast<const T&>(o).*member, r);
                        },
                        [member](Object& o, const nlohmann::json& j, References& r) {
                            static_cast<T&>(o).*member = FieldTraits<V>::FromJson(j, r);
                        },
                        {}};
        if constexpr (DirectlyCopied<V>)
            field.copy = [member](const Object& from, Object& to, References& r) {
                static_cast<T&>(to).*member = FieldTraits<V>::Copy(static_cast<const T&>(from).*member, r);
            };
        return field;
    }

    template <class Getter, class Setter>
    static FieldInfo Property(std::string name, Getter getter, Setter setter) {
        using V = std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>;
        FieldInfo field{std::move(name), FieldTraits<V>::TypeName(),
                        [getter](const Object& o, References& r) {
                            return FieldTraits<V>::ToJson(std::invoke(getter, static_cast<const T&>(o)), r);
                        },
                        [setter](Object& o, const nlohmann::json& j, References& r) {
                            std::invoke(setter, static_cast<T&>(o), FieldTraits<V>::FromJson(j, r));
                        },
                        {}};
        if constexpr (DirectlyCopied<V>)
            field.copy = [getter, setter](const Object& from, Object& to, References& r) {
                std::invoke(setter, static_cast<T&>(to),
                            FieldTraits<V>::Copy(std::invoke(getter, static_cast<const T&>(from)), r));
            };
        return field;
    }
};

} // namespace Host
