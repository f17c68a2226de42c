#pragma once

#include "host/core/Object.h"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Host {

class SceneComponent;
class Asset;
class References;
class ClassTable;

// Makes the FieldInfo of a member or of a getter and setter pair. Defined in ClassTableFields.h, which only
// the sources that declare fields include, so the JSON and field conversion code stays out of this header.
template <class T> struct FieldAccess;

enum class ClassKind { Component, Asset };

// A field found by name: its value is carried as JSON; references go through References.
struct FieldInfo {
    std::string name;
    std::string type;
    std::function<nlohmann::json(const Object&, References&)> get;
    std::function<void(Object&, const nlohmann::json&, References&)> set;
    // Sets the field of the second object, of the same class, to what set(get()) would, without JSON;
    // references go through References::Map. Empty for a value type without a direct copy.
    std::function<void(const Object& from, Object& to, References&)> copy;
};

// A named member of a kind that a layer above adds to the table (the game's machine methods and port
// handlers). The kind is the member's own record type: ClassInfo::Find<Record> finds it again.
class ClassMember {
public:
    virtual ~ClassMember() = default;
};

// An operation of a component that content calls by name with a text: the function a clip event names.
struct OperationMember final : ClassMember {
    std::function<void(SceneComponent&, std::string_view)> Invoke;
};

// One declared component or asset class: name, base class, factory, fields, named members and marks.
class ClassInfo {
public:
    ClassInfo();
    ~ClassInfo();
    ClassInfo(const ClassInfo&) = delete;
    ClassInfo& operator=(const ClassInfo&) = delete;

    const std::string& name() const { return mName; }
    // The nearest declared base class; null for the roots (SceneComponent, Asset).
    const ClassInfo* base() const { return mBase; }
    ClassKind kind() const { return mKind; }
    bool canCreate() const { return mFactory != nullptr; }
    // A new default instance; logic_error for a class without factory (abstract or without default
    // constructor).
    std::unique_ptr<Object> Create() const;

    // The fields declared with this class.
    const std::vector<FieldInfo>& fields() const { return mFields; }
    // This class's field, else the nearest base's.
    const FieldInfo* FindField(std::string_view name) const;
    // Every field, the root's first; kept until the table changes.
    const std::vector<const FieldInfo*>& AllFields() const;

    // This class's member of kind M of that name, else the nearest base's; null when none declares one.
    template <class M> const M* Find(std::string_view name) const {
        static_assert(std::is_base_of_v<ClassMember, M>, "a named member is a ClassMember");
        return static_cast<const M*>(static_cast<const ClassMember*>(FindNamed(typeid(M), name)));
    }

    const std::vector<std::string>& marks() const { return mMarks; }
    bool HasMark(std::string_view mark) const;
    // This class or one derived from it, by the declared base chain.
    bool IsA(const ClassInfo& other) const;
    // The object's C++ type is this class or derives from it.
    bool IsInstance(const Object& object) const { return mIsInstance(object); }

private:
    friend class ClassTable;
    template <class T, class Self> friend class ClassBuilderBase;
    struct Index;

    void AddField(FieldInfo field);
    bool AddMember(std::type_index kind, std::string_view name, std::unique_ptr<const ClassMember> member);
    const void* FindNamed(std::type_index kind, std::string_view name) const;
    std::size_t Depth() const;

    struct Member {
        std::type_index kind;
        std::string name;
        std::unique_ptr<const ClassMember> value;
    };

    ClassTable* mTable = nullptr;
    std::string mName;
    const ClassInfo* mBase = nullptr;
    ClassKind mKind = ClassKind::Component;
    std::unique_ptr<Object> (*mFactory)() = nullptr;
    bool (*mIsInstance)(const Object&) = nullptr;
    std::vector<FieldInfo> mFields;
    std::vector<Member> mMembers;
    std::vector<std::string> mMarks;
    // Every field and member of the chain by kind and name, the most derived first; built on the first
    // lookup and again after the table changed.
    mutable std::unique_ptr<Index> mIndex;
    mutable std::vector<const FieldInfo*> mAllFields;
    mutable std::uint64_t mAllFieldsGeneration = 0;
};

// What a class's table declares; each class keeps one such table next to it, in a static Declare function
// that may name its private members. Layers above derive their own builders from it to add kinds of named
// members; every call returns the most derived builder, so the calls chain in any order.
template <class T, class Self> class ClassBuilderBase {
public:
    // A data member of T or of one of its bases. A field name twice in one table throws invalid_argument.
    template <class V, class C>
    requires std::is_base_of_v<C, T> Self& Field(std::string name, V C::*member) {
        mInfo.AddField(FieldAccess<T>::Member(std::move(name), member));
        return self();
    }

    // A getter and setter pair (member functions); the setter may clamp or refuse.
    template <class Getter, class Setter> Self& Property(std::string name, Getter getter, Setter setter) {
        mInfo.AddField(FieldAccess<T>::Property(std::move(name), getter, setter));
        return self();
    }

    Self& Mark(std::string mark) {
        mInfo.mMarks.push_back(std::move(mark));
        return self();
    }

    // A member function of a component taking a text, called by name (clip events). A name twice in one
    // table throws invalid_argument.
    template <class C>
    requires std::is_base_of_v<C, T> Self& Operation(std::string_view name,
                                                     void (C::*operation)(std::string_view)) {
        static_assert(std::is_base_of_v<SceneComponent, T>, "operations belong to components");
        auto member = std::make_unique<OperationMember>();
        member->Invoke = [operation](SceneComponent& target, std::string_view text) {
            (dynamic_cast<T&>(target).*operation)(text);
        };
        if (!AddMember(name, std::unique_ptr<const OperationMember>(std::move(member))))
            throw std::invalid_argument("The operation '" + std::string(name) + "' is declared twice.");
        return self();
    }
    // One taking nothing, called by name as above; the event's text is not looked at.
    template <class C>
    requires std::is_base_of_v<C, T> Self& Operation(std::string_view name, void (C::*operation)()) {
        static_assert(std::is_base_of_v<SceneComponent, T>, "operations belong to components");
        auto member = std::make_unique<OperationMember>();
        member->Invoke = [operation](SceneComponent& target, std::string_view) {
            (dynamic_cast<T&>(target).*operation)();
        };
        if (!AddMember(name, std::unique_ptr<const OperationMember>(std::move(member))))
            throw std::invalid_argument("The operation '" + std::string(name) + "' is declared twice.");
        return self();
    }

protected:
    explicit ClassBuilderBase(ClassInfo& info) : mInfo(info) {}

    const std::string& className() const { return mInfo.mName; }
    // False when the class declares a member of that kind and name already.
    template <class M> bool AddMember(std::string_view name, std::unique_ptr<const M> member) {
        static_assert(std::is_base_of_v<ClassMember, M>, "a named member is a ClassMember");
        return mInfo.AddMember(typeid(M), name, std::move(member));
    }

private:
    Self& self() { return static_cast<Self&>(*this); }

    ClassInfo& mInfo;
};

template <class T> class ClassBuilder final : public ClassBuilderBase<T, ClassBuilder<T>> {
private:
    friend class ClassTable;
    explicit ClassBuilder(ClassInfo& info) : ClassBuilderBase<T, ClassBuilder<T>>(info) {}
};

// The classes of one engine that content may name and code may look up by name: the host's own and those
// the game declares. Built-in: SceneComponent, Asset, TextAsset and the host's components and assets.
class ClassTable {
public:
    ClassTable();
    ~ClassTable();

    ClassTable(const ClassTable&) = delete;
    ClassTable& operator=(const ClassTable&) = delete;

    // Declares T under name with its nearest declared base class (by default SceneComponent or Asset), which
    // must be declared already. A name or C++ type declared twice, or an undeclared base, throws
    // invalid_argument. A layer above passes its own builder, which befriends ClassTable.
    template <class T, class Base = void, template <class> class Builder = ClassBuilder>
    Builder<T> Class(std::string name) {
        constexpr bool isComponent = std::is_base_of_v<SceneComponent, T>;
        constexpr bool isAsset = std::is_base_of_v<Asset, T>;
        static_assert(isComponent || isAsset, "declared classes are components or assets");
        constexpr bool isRoot = std::is_same_v<T, SceneComponent> || std::is_same_v<T, Asset>;
        using Root = std::conditional_t<isComponent, SceneComponent, Asset>;
        using Named = std::conditional_t<std::is_void_v<Base>, Root, Base>;
        static_assert(isRoot || (std::is_base_of_v<Named, T> && !std::is_same_v<Named, T>),
                      "the base is a base class of the declared class");
        auto info = std::make_unique<ClassInfo>();
        info->mName = std::move(name);
        info->mKind = isComponent ? ClassKind::Component : ClassKind::Asset;
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            info->mFactory = [] {
                auto made = std::make_unique<T>();
                if constexpr (isComponent) made->template TakeHooksOf<T>();
                return std::unique_ptr<Object>(std::move(made));
            };
        info->mIsInstance = [](const Object& o) { return dynamic_cast<const T*>(&o) != nullptr; };
        std::type_index base = typeid(Named);
        if constexpr (isRoot) base = typeid(void);
        return Builder<T>(Add(std::move(info), typeid(T), base));
    }

    const ClassInfo* Find(std::string_view name) const;
    const ClassInfo* Find(std::type_index type) const;
    template <class T> const ClassInfo* Of() const { return Find(std::type_index(typeid(T))); }
    // The class declared for exactly the object's dynamic type.
    const ClassInfo* TypeOf(const Object& object) const;
    // The class of the object's dynamic type, else its most derived declared base; null when the object is of
    // no declared class. Found once per dynamic type, then cached.
    const ClassInfo* ClassOf(const Object& object) const;
    // In declaration order.
    std::vector<const ClassInfo*> All() const;
    std::vector<const ClassInfo*> WithMark(std::string_view mark) const;
    // The object's class (ClassOf) or one of the bases it is declared on declares the mark; false for an
    // object of no declared class.
    bool IsMarked(const Object& object, std::string_view mark) const;

    // The object as T, any type it may derive from (interfaces too), or null. The cast is made by
    // dynamic_cast once per dynamic type and target; later casts of objects of that type apply the offset it
    // gave, which the most derived type fixes.
    template <class T> T* As(Object& object) const {
        using Target = std::remove_cv_t<T>;
        const std::ptrdiff_t offset = CastOffset(typeid(object), typeid(Target), object, [](Object& o) {
            Target* cast = dynamic_cast<Target*>(&o);
            return cast == nullptr ? kNoCast
                                   : reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(&o);
        });
        if (offset == kNoCast) return nullptr;
        return reinterpret_cast<Target*>(reinterpret_cast<char*>(&object) + offset);
    }
    template <class T> const T* As(const Object& object) const { return As<const T>(const_cast<Object&>(object)); }

    // A field of the object's class by name; invalid_argument when the class or field is unknown.
    const FieldInfo& FieldOf(const Object& object, std::string_view field) const;
    nlohmann::json GetField(const Object& object, std::string_view field, References& references) const;
    void SetField(Object& object, std::string_view field, const nlohmann::json& value,
                  References& references) const;
    // The same with references written and read as paths in the current engine's scenes.
    nlohmann::json GetField(const Object& object, std::string_view field) const;
    void SetField(Object& object, std::string_view field, const nlohmann::json& value) const;

private:
    friend class ClassInfo;

    ClassInfo& Add(std::unique_ptr<ClassInfo> info, std::type_index type, std::type_index base);
    void Changed() { ++mGeneration; }

    static constexpr std::ptrdiff_t kNoCast = std::numeric_limits<std::ptrdiff_t>::min();
    struct CastKey {
        const std::type_info* from;
        const std::type_info* to;
        bool operator==(const CastKey&) const = default;
    };
    struct CastKeyHash {
        std::size_t operator()(const CastKey& key) const {
            const std::size_t from = std::hash<const void*>{}(key.from);
            return from ^ (std::hash<const void*>{}(key.to) + 0x9e3779b97f4a7c15ull + (from << 6) + (from >> 2));
        }
    };
    std::ptrdiff_t CastOffset(const std::type_info& from, const std::type_info& to, Object& object,
                              std::ptrdiff_t (*find)(Object&)) const;

    std::vector<std::unique_ptr<ClassInfo>> mClasses;
    std::unordered_map<std::string_view, const ClassInfo*> mByName;
    std::unordered_map<std::type_index, const ClassInfo*> mByType;
    mutable std::unordered_map<std::type_index, const ClassInfo*> mByDynamicType;
    mutable std::unordered_map<CastKey, std::ptrdiff_t, CastKeyHash> mCasts;
    std::uint64_t mGeneration = 0;
};

} // namespace Host
