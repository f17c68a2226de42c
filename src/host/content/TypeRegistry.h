#pragma once

#include "host/content/Asset.h"
#include "host/content/FieldTraits.h"
#include "host/content/References.h"
#include "host/core/SceneComponent.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Host {

class TypeRegistry;

enum class TypeKind { Component, Asset };

// A field found by name: its value is carried as JSON; references go through References.
struct FieldInfo {
    std::string name;
    std::string type;
    std::function<nlohmann::json(const Object&, References&)> get;
    std::function<void(Object&, const nlohmann::json&, References&)> set;
};

// A registered component or asset type: name, base type, factory, fields and marks.
class TypeInfo {
public:
    const std::string& name() const { return mName; }
    const std::string& baseName() const { return mBaseName; }
    // Looked up by name on first use; null for the roots (SceneComponent, Asset) and unregistered bases.
    const TypeInfo* base() const;
    TypeKind kind() const { return mKind; }
    bool canCreate() const { return static_cast<bool>(mFactory); }
    // A new default instance; logic_error for a type without factory (abstract or without default
    // constructor).
    std::unique_ptr<Object> Create() const;

    // The fields declared with this type.
    const std::vector<FieldInfo>& fields() const { return mFields; }
    // This type's field, else the nearest base's.
    const FieldInfo* FindField(std::string_view name) const;
    // Every field, the root base's first.
    std::vector<const FieldInfo*> AllFields() const;

    const std::vector<std::string>& marks() const { return mMarks; }
    bool HasMark(std::string_view mark) const;
    // This type or one derived from it, by the registered base chain.
    bool IsA(const TypeInfo& other) const;
    // The object's C++ type is this type or derives from it.
    bool IsInstance(const Object& object) const { return mIsInstance(object); }

private:
    friend class TypeRegistry;
    template <class T> friend class TypeBuilder;

    const TypeRegistry* mRegistry = nullptr;
    std::string mName;
    std::string mBaseName;
    TypeKind mKind = TypeKind::Component;
    std::function<std::unique_ptr<Object>()> mFactory;
    std::function<bool(const Object&)> mIsInstance;
    std::vector<FieldInfo> mFields;
    std::vector<std::string> mMarks;
    mutable const TypeInfo* mBase = nullptr;
    mutable bool mBaseResolved = false;
};

// Declares a type's fields and marks; each class keeps one such table next to it, in a static function
// that may name its private members.
template <class T> class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : mInfo(info) {}

    // A data member of T or of one of its bases.
    template <class V, class C>
    requires std::is_base_of_v<C, T> TypeBuilder& Field(std::string name, V C::*member) {
        mInfo.mFields.push_back({std::move(name), FieldTraits<V>::TypeName(),
                                 [member](const Object& o, References& r) {
                                     return FieldTraits<V>::ToJson(static_cast<const T&>(o).*member, r);
                                 },
                                 [member](Object& o, const nlohmann::json& j, References& r) {
                                     static_cast<T&>(o).*member = FieldTraits<V>::FromJson(j, r);
                                 }});
        return *this;
    }

    // A getter and setter pair (member functions); the setter may clamp or refuse.
    template <class Getter, class Setter>
    TypeBuilder& Property(std::string name, Getter getter, Setter setter) {
        using V = std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>;
        mInfo.mFields.push_back({std::move(name), FieldTraits<V>::TypeName(),
                                 [getter](const Object& o, References& r) {
                                     return FieldTraits<V>::ToJson(
                                         std::invoke(getter, static_cast<const T&>(o)), r);
                                 },
                                 [setter](Object& o, const nlohmann::json& j, References& r) {
                                     std::invoke(setter, static_cast<T&>(o), FieldTraits<V>::FromJson(j, r));
                                 }});
        return *this;
    }

    TypeBuilder& Mark(std::string mark) {
        mInfo.mMarks.push_back(std::move(mark));
        return *this;
    }

private:
    TypeInfo& mInfo;
};

// Every component and asset type the content may name. Built-in: SceneComponent, Asset, TextAsset.
class TypeRegistry {
public:
    TypeRegistry();

    TypeRegistry(const TypeRegistry&) = delete;
    TypeRegistry& operator=(const TypeRegistry&) = delete;

    // Registers T under name with the given base type name (by default SceneComponent or Asset). A name or
    // C++ type registered twice throws invalid_argument.
    template <class T> TypeBuilder<T> Register(std::string name, std::string baseName = {}) {
        constexpr bool isComponent = std::is_base_of_v<SceneComponent, T>;
        constexpr bool isAsset = std::is_base_of_v<Asset, T>;
        static_assert(isComponent || isAsset, "registered types are components or assets");
        auto info = std::make_unique<TypeInfo>();
        info->mName = std::move(name);
        info->mKind = isComponent ? TypeKind::Component : TypeKind::Asset;
        if (baseName.empty() && !std::is_same_v<T, SceneComponent> && !std::is_same_v<T, Asset>)
            baseName = isComponent ? "SceneComponent" : "Asset";
        info->mBaseName = std::move(baseName);
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            info->mFactory = [] { return std::unique_ptr<Object>(std::make_unique<T>()); };
        info->mIsInstance = [](const Object& o) { return dynamic_cast<const T*>(&o) != nullptr; };
        return TypeBuilder<T>(Add(std::move(info), typeid(T)));
    }

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    template <class T> const TypeInfo* Of() const { return Find(std::type_index(typeid(T))); }
    // The registered type of the object's dynamic type.
    const TypeInfo* TypeOf(const Object& object) const;
    // In registration order.
    std::vector<const TypeInfo*> types() const;
    std::vector<const TypeInfo*> WithMark(std::string_view mark) const;

    // A field of the object's type by name; invalid_argument when the type or field is unknown.
    const FieldInfo& FieldOf(const Object& object, std::string_view field) const;
    nlohmann::json GetField(const Object& object, std::string_view field, References& references) const;
    void SetField(Object& object, std::string_view field, const nlohmann::json& value,
                  References& references) const;
    // The same with references written and read as paths in the current engine's scenes.
    nlohmann::json GetField(const Object& object, std::string_view field) const;
    void SetField(Object& object, std::string_view field, const nlohmann::json& value) const;

private:
    TypeInfo& Add(std::unique_ptr<TypeInfo> info, std::type_index type);

    std::vector<std::unique_ptr<TypeInfo>> mTypes;
    std::map<std::string, const TypeInfo*, std::less<>> mByName;
    std::unordered_map<std::type_index, const TypeInfo*> mByType;
};

} // namespace Host
