#include "host/content/TypeRegistry.h"

#include "host/content/PathReferences.h"
#include "host/content/TextAsset.h"
#include "host/core/Engine.h"

#include <algorithm>
#include <stdexcept>

namespace Host {

const TypeInfo* TypeInfo::base() const {
    if (!mBaseResolved) {
        mBase = mBaseName.empty() ? nullptr : mRegistry->Find(mBaseName);
        mBaseResolved = true;
    }
    return mBase;
}

std::unique_ptr<Object> TypeInfo::Create() const {
    if (!mFactory) throw std::logic_error("The type '" + mName + "' cannot be made by name.");
    return mFactory();
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    for (const TypeInfo* t = this; t; t = t->base())
        for (const FieldInfo& f : t->mFields)
            if (f.name == name) return &f;
    return nullptr;
}

std::vector<const FieldInfo*> TypeInfo::AllFields() const {
    std::vector<const TypeInfo*> chain;
    for (const TypeInfo* t = this; t; t = t->base()) chain.push_back(t);
    std::vector<const FieldInfo*> out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (const FieldInfo& f : (*it)->mFields) out.push_back(&f);
    return out;
}

bool TypeInfo::HasMark(std::string_view mark) const {
    return std::find(mMarks.begin(), mMarks.end(), mark) != mMarks.end();
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base())
        if (t == &other) return true;
    return false;
}

TypeRegistry::TypeRegistry() {
    Register<SceneComponent>("SceneComponent");
    Register<Asset>("Asset");
    Register<TextAsset>("TextAsset");
}

TypeInfo& TypeRegistry::Add(std::unique_ptr<TypeInfo> info, std::type_index type) {
    if (info->mName.empty()) throw std::invalid_argument("A registered type needs a name.");
    if (mByName.contains(info->mName))
        throw std::invalid_argument("The type name '" + info->mName + "' is registered already.");
    if (mByType.contains(type))
        throw std::invalid_argument("The type '" + info->mName + "' is registered already.");
    info->mRegistry = this;
    TypeInfo& ref = *info;
    mByName.emplace(ref.mName, &ref);
    mByType.emplace(type, &ref);
    mTypes.push_back(std::move(info));
    return ref;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = mByName.find(name);
    return it == mByName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = mByType.find(type);
    return it == mByType.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::TypeOf(const Object& object) const {
    return Find(std::type_index(typeid(object)));
}

std::vector<const TypeInfo*> TypeRegistry::types() const {
    std::vector<const TypeInfo*> out;
    for (const auto& t : mTypes) out.push_back(t.get());
    return out;
}

std::vector<const TypeInfo*> TypeRegistry::WithMark(std::string_view mark) const {
    std::vector<const TypeInfo*> out;
    for (const auto& t : mTypes)
        if (t->HasMark(mark)) out.push_back(t.get());
    return out;
}

const FieldInfo& TypeRegistry::FieldOf(const Object& object, std::string_view field) const {
    const TypeInfo* type = TypeOf(object);
    if (!type) throw std::invalid_argument("The object's type is not registered.");
    const FieldInfo* info = type->FindField(field);
    if (!info)
        throw std::invalid_argument("The type '" + type->name() + "' has no field '" + std::string(field) +
                                    "'.");
    return *info;
}

nlohmann::json TypeRegistry::GetField(const Object& object, std::string_view field,
                                      References& references) const {
    return FieldOf(object, field).get(object, references);
}

void TypeRegistry::SetField(Object& object, std::string_view field, const nlohmann::json& value,
                            References& references) const {
    FieldOf(object, field).set(object, value, references);
}

nlohmann::json TypeRegistry::GetField(const Object& object, std::string_view field) const {
    PathReferences references(Engine::Current());
    return GetField(object, field, references);
}

void TypeRegistry::SetField(Object& object, std::string_view field, const nlohmann::json& value) const {
    PathReferences references(Engine::Current());
    SetField(object, field, value, references);
}

} // namespace Host
