/*
 * Answers whether a level is started or passed for the first time and remembers the answer in a
 * map from level id to a pair of marks. Both questions go through one lookup that differs only in
 * the mark's index. A first-time answer saves the whole map, while a repeated question writes
 * nothing.
 */
#include "game/core/storage/UserAnalyticsInfo.h"

#include "nodus/base/Exceptions.h"
#include "nodus/variant/ConversionVariantValues.h"
#include "nodus/variant/VariantExceptions.h"

namespace Assets::Scripts::Core::Storage {

using Nodus::Variant::Var;

UserAnalyticsInfo::UserAnalyticsInfo(BaseStorage& storage) : UserStorageBase(storage, "UserAnalyticsInfo") {}

Host::Task<void> UserAnalyticsInfo::InitializeAsync() {
    return InitializeStore(nullptr);
}

bool UserAnalyticsInfo::IsLevelStartedForFirstTime(const Nodus::GuidEx& id) {
    return IsFirstTime(id, mIndexOfLevelStart);
}

bool UserAnalyticsInfo::IsLevelPassedForFirstTime(const Nodus::GuidEx& id) {
    return IsFirstTime(id, mIndexOfLevelPassed);
}

bool UserAnalyticsInfo::IsFirstTime(const Nodus::GuidEx& id, std::int32_t index) {
    auto it = mVariables.find(id);
    // A level not asked about before gets both marks at once, so the other question finds its
    // index too.
    if (it == mVariables.end()) it = mVariables.emplace(id, Var::CreateList({Var(false), Var(false)})).first;
    const Var& marks = it->second;
    // LoadData keeps the marks as they come, so their kind is checked here at first use.
    if (!marks.IsList())
        throw Nodus::Variant::VariantConvertException(marks.Type(), Nodus::Variant::VarType::List);
    Var mark = marks.GetValue(index);
    if (mark.ToBool()) return false;
    mark.SetData(Var(true));
    SaveToFile(SaveToVar());
    return true;
}

Var UserAnalyticsInfo::SaveToVar() const {
    Var list = Var::CreateList();
    for (const auto& [id, marks] : mVariables)
        list.Add(Var::CreateList({Nodus::Conversion::ToVar(id), marks}));
    return list;
}

void UserAnalyticsInfo::LoadData(const Var& tree) {
    if (!tree.IsList()) throw Nodus::InvalidCastException("The analytics payload is not a list.");
    // Filled aside and moved in at the end, so an entry that fails leaves the current marks
    // untouched.
    std::map<Nodus::GuidEx, Var> variables;
    for (std::int32_t i = 0; i < tree.Count(); ++i) {
        const Var entry = tree.GetValue(i);
        if (!entry.IsList() || entry.Count() < 2)
            throw Nodus::InvalidCastException(
                "An analytics entry is not a list of a level id and its marks.");
        // When an id occurs twice, the later entry wins.
        variables.insert_or_assign(ToStoredGuidEx(entry.GetValue(0)), entry.GetValue(1));
    }
    mVariables = std::move(variables);
}

} // namespace Assets::Scripts::Core::Storage
