/*
 * Holds the declared classes and answers lookups by name, C++ type or live object. Add checks each
 * class and links it to its base; the class's builder then fills in fields and members through
 * AddField and AddMember. Each such declaration raises one table-wide generation, and a class's
 * cached lookups from an older generation are rebuilt on their next use. Field access starts from
 * ClassOf, so an object of an undeclared derived class still gets the fields of its nearest
 * declared base.
 */
#include "host/content/ClassTable.h"

#include "host/content/HostClasses.h"
#include "host/content/PathReferences.h"
#include "host/content/TextAsset.h"
#include "host/core/Engine.h"
#include "host/core/SceneComponent.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace Host {

// A snapshot of one class's chain: per kind, a map from name to the FieldInfo or ClassMember. The
// field pointers lead into the classes' own vectors, so it holds only for the generation it was
// built in.
struct ClassInfo::Index {
    std::uint64_t generation = 0;
    std::map<std::type_index, std::map<std::string, const void*, std::less<>>> byKind;
};

ClassInfo::ClassInfo() = default;
ClassInfo::~ClassInfo() = default;

std::unique_ptr<Object> ClassInfo::Create() const {
    if (!mFactory) throw std::logic_error("The type '" + mName + "' cannot be made by name.");
    return mFactory();
}

// The name is compared with this class's own fields only, so a derived class may redeclare a
// base's field and hide it from FindField.
void ClassInfo::AddField(FieldInfo field) {
    for (const FieldInfo& f : mFields)
        if (f.name == field.name)
            throw std::invalid_argument("The type '" + mName + "' declares the field '" + f.name +
                                        "' twice.");
    mFields.push_back(std::move(field));
    // push_back may move the fields in memory; the new generation keeps cached pointers to them
    // from being used.
    mTable->Changed();
}

// Names need to differ only within one kind. A duplicate is reported by false, which the builder
// turns into its own error.
bool ClassInfo::AddMember(std::type_index kind, std::string_view name,
                          std::unique_ptr<const ClassMember> member) {
    for (const Member& m : mMembers)
        if (m.kind == kind && m.name == name) return false;
    mMembers.push_back({kind, std::string(name), std::move(member)});
    mTable->Changed();
    return true;
}

const void* ClassInfo::FindNamed(std::type_index kind, std::string_view name) const {
    // The generation is the table's, not the class's, so a member added to a base also renews the
    // index of the classes derived from it.
    if (!mIndex || mIndex->generation != mTable->mGeneration) {
        // The one walk: from this class towards the root, so the most derived declaration of a name stays.
        auto index = std::make_unique<Index>();
        index->generation = mTable->mGeneration;
        for (const ClassInfo* c = this; c; c = c->mBase) {
            auto& fields = index->byKind[typeid(FieldInfo)];
            for (const FieldInfo& f : c->mFields) fields.emplace(f.name, &f);
            for (const Member& m : c->mMembers)
                index->byKind[m.kind].emplace(m.name, static_cast<const ClassMember*>(m.value.get()));
        }
        mIndex = std::move(index);
    }
    const auto kindIt = mIndex->byKind.find(kind);
    if (kindIt == mIndex->byKind.end()) return nullptr;
    const auto it = kindIt->second.find(name);
    return it == kindIt->second.end() ? nullptr : it->second;
}

const FieldInfo* ClassInfo::FindField(std::string_view name) const {
    return static_cast<const FieldInfo*>(FindNamed(typeid(FieldInfo), name));
}

// A name declared both in a base and in a derived class appears twice here, while FindField gives
// only the derived one. A rebuild refills the same vector, so a reference a caller still holds
// sees the new contents.
const std::vector<const FieldInfo*>& ClassInfo::AllFields() const {
    // Generations count from 1: the table declares its own classes first.
    if (mAllFieldsGeneration != mTable->mGeneration) {
        std::vector<const ClassInfo*> chain;
        for (const ClassInfo* c = this; c; c = c->mBase) chain.push_back(c);
        mAllFields.clear();
        for (auto it = chain.rbegin(); it != chain.rend(); ++it)
            for (const FieldInfo& f : (*it)->mFields) mAllFields.push_back(&f);
        mAllFieldsGeneration = mTable->mGeneration;
    }
    return mAllFields;
}

bool ClassInfo::HasMark(std::string_view mark) const {
    return std::find(mMarks.begin(), mMarks.end(), mark) != mMarks.end();
}

bool ClassInfo::IsA(const ClassInfo& other) const {
    for (const ClassInfo* c = this; c; c = c->mBase)
        if (c == &other) return true;
    return false;
}

std::size_t ClassInfo::Depth() const {
    std::size_t depth = 0;
    for (const ClassInfo* c = mBase; c; c = c->mBase) ++depth;
    return depth;
}

ClassTable::ClassTable() {
    // The roots come first: Add refuses a class whose base is not declared yet.
    Class<SceneComponent>("SceneComponent");
    Class<Asset>("Asset");
    Class<TextAsset>("TextAsset");
    DeclareHostClasses(*this);
}

ClassTable::~ClassTable() = default;

// The checks run before the maps are touched, so a refused declaration leaves the table as it was.
// A base of typeid(void) marks a root.
ClassInfo& ClassTable::Add(std::unique_ptr<ClassInfo> info, std::type_index type, std::type_index base) {
    if (info->mName.empty()) throw std::invalid_argument("A registered type needs a name.");
    if (mByName.contains(info->mName))
        throw std::invalid_argument("The type name '" + info->mName + "' is registered already.");
    if (mByType.contains(type))
        throw std::invalid_argument("The type '" + info->mName + "' is registered already.");
    if (base != typeid(void)) {
        info->mBase = Find(base);
        if (!info->mBase)
            throw std::invalid_argument("The base class of '" + info->mName + "' is not declared.");
    }
    info->mTable = this;
    ClassInfo& ref = *info;
    // The key is a view of the name inside the ClassInfo. The unique_ptr keeps that object in
    // place while mClasses grows, but the name must not change after this.
    mByName.emplace(ref.mName, &ref);
    mByType.emplace(type, &ref);
    mClasses.push_back(std::move(info));
    // A new class may be the nearest declared base of an object's type looked up before.
    mByDynamicType.clear();
    Changed();
    return ref;
}

const ClassInfo* ClassTable::Find(std::string_view name) const {
    auto it = mByName.find(name);
    return it == mByName.end() ? nullptr : it->second;
}

const ClassInfo* ClassTable::Find(std::type_index type) const {
    auto it = mByType.find(type);
    return it == mByType.end() ? nullptr : it->second;
}

const ClassInfo* ClassTable::TypeOf(const Object& object) const {
    return Find(std::type_index(typeid(object)));
}

// Calls find only for a new pair of types. A failed cast is kept too, as the kNoCast value it
// returned.
std::ptrdiff_t ClassTable::CastOffset(const std::type_info& from, const std::type_info& to, Object& object,
                                      std::ptrdiff_t (*find)(Object&)) const {
    const CastKey key{&from, &to};
    if (const auto it = mCasts.find(key); it != mCasts.end()) return it->second;
    return mCasts.emplace(key, find(object)).first->second;
}

const ClassInfo* ClassTable::ClassOf(const Object& object) const {
    const std::type_index type(typeid(object));
    if (const auto it = mByDynamicType.find(type); it != mByDynamicType.end()) return it->second;
    const ClassInfo* found = TypeOf(object);
    if (!found) {
        // The deepest declared class the object is an instance of; the first declared of equal depth.
        std::size_t best = 0;
        for (const auto& c : mClasses) {
            if (!c->IsInstance(object)) continue;
            // A root has depth 0, so the 1 added lets it beat the starting best of 0. For an
            // undeclared class derived from AudioSource, SceneComponent scores 1 and AudioSource
            // 2, so AudioSource is found.
            const std::size_t length = c->Depth() + 1;
            if (length > best) {
                best = length;
                found = c.get();
            }
        }
    }
    // Null is cached as well; Add empties this map when a new class might change the answer.
    mByDynamicType.emplace(type, found);
    return found;
}

std::vector<const ClassInfo*> ClassTable::All() const {
    std::vector<const ClassInfo*> out;
    for (const auto& c : mClasses) out.push_back(c.get());
    return out;
}

// Looks only at marks a class declares itself; IsMarked also follows the base chain.
std::vector<const ClassInfo*> ClassTable::WithMark(std::string_view mark) const {
    std::vector<const ClassInfo*> out;
    for (const auto& c : mClasses)
        if (c->HasMark(mark)) out.push_back(c.get());
    return out;
}

bool ClassTable::IsMarked(const Object& object, std::string_view mark) const {
    for (const ClassInfo* c = ClassOf(object); c; c = c->mBase)
        if (c->HasMark(mark)) return true;
    return false;
}

const FieldInfo& ClassTable::FieldOf(const Object& object, std::string_view field) const {
    const ClassInfo* type = ClassOf(object);
    if (!type) throw std::invalid_argument("The object's type is not registered.");
    const FieldInfo* info = type->FindField(field);
    if (!info)
        throw std::invalid_argument("The type '" + type->name() + "' has no field '" + std::string(field) +
                                    "'.");
    return *info;
}

nlohmann::json ClassTable::GetField(const Object& object, std::string_view field,
                                    References& references) const {
    return FieldOf(object, field).get(object, references);
}

void ClassTable::SetField(Object& object, std::string_view field, const nlohmann::json& value,
                          References& references) const {
    FieldOf(object, field).set(object, value, references);
}

nlohmann::json ClassTable::GetField(const Object& object, std::string_view field) const {
    PathReferences references(Engine::Current());
    return GetField(object, field, references);
}

void ClassTable::SetField(Object& object, std::string_view field, const nlohmann::json& value) const {
    PathReferences references(Engine::Current());
    SetField(object, field, value, references);
}

// Add wants bases first, so a class whose base sits in another of these groups needs that group
// called earlier.
void DeclareHostClasses(ClassTable& table) {
    DeclareAnimation(table);
    DeclareAudio(table);
    DeclareRender(table);
    DeclareParticles(table);
    DeclareUi(table);
    DeclareInput(table);
}

} // namespace Host
