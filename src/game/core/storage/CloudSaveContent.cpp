/*
 * Packs the level and progress records into one list for the cloud, checks and unpacks such a
 * list, and sums the time played. Make and Check must agree on the item positions. Check returns
 * both parts or throws, so a caller never gets half a save.
 */
#include "game/core/storage/CloudSaveContent.h"

#include "game/core/storage/BaseStorage.h"
#include "nodus/base/Exceptions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <string>

namespace Assets::Scripts::Core::Storage {

using Nodus::Variant::Var;

namespace {

[[noreturn]] void Damaged(const std::string& what) {
    throw Nodus::InvalidOperationException("The cloud save is damaged: " + what + ".");
}

} // namespace

Var CloudSaveContent::Make(const UserLevelsInfo& levels, const UserProgressInfo& progress) {
    Var levelRecords = levels.SaveToVar();
    Var progressVariables = progress.SaveToVar();
    return Var::CreateList({Var(FormatVersion), levelRecords, progressVariables});
}

std::chrono::milliseconds CloudSaveContent::PlayedTime(const UserLevelsInfo& levels) {
    double seconds = 0.0;
    // A time that no run could have made (not a number, negative, infinite) counts nothing.
    for (const auto& [id, info] : levels.Levels())
        if (std::isfinite(info.ElapsedTime) && info.ElapsedTime > 0.0f) seconds += info.ElapsedTime;
    // The cap comes before the cast, because a double beyond the 64-bit range has no valid
    // conversion. Levels of 90.5 s and 30.25 s give 120750 ms; fractions of a millisecond are
    // dropped.
    constexpr double Limit = 9.0e15;
    return std::chrono::milliseconds(static_cast<std::int64_t>(std::floor(std::min(seconds * 1000.0, Limit))));
}

CloudSaveContent::Checked CloudSaveContent::Check(const Var& content, const IStoreDefinitions& definitions) {
    if (!content || !content.IsList() || content.Count() == 0) Damaged("it is not a list");
    // The version goes first: a later format may hold other items.
    const Var version = content.GetValue(0);
    // The type is tested before the value is read. A wrong version raises another exception type
    // than damage does, so a caller can tell the two apart.
    if (!version.IsInt() || version.ToInt() != FormatVersion)
        throw Nodus::NotSupportedException("This save version is not supported.");
    if (content.Count() != ItemCount) Damaged("it does not hold three items");

    Checked checked;
    try {
        checked.Levels = UserLevelsInfo::ReadRecords(content.GetValue(LevelsItem), definitions);
    } catch (...) {
        // DescribeFailure has to be called inside the handler, where current_exception still holds
        // the reader's error.
        Damaged("its level records cannot be read (" + BaseStorage::DescribeFailure(std::current_exception()) +
                ")");
    }
    try {
        checked.Progress = UserProgressInfo::ReadVariables(content.GetValue(ProgressItem));
    } catch (...) {
        Damaged("its progress variables cannot be read (" +
                BaseStorage::DescribeFailure(std::current_exception()) + ")");
    }
    return checked;
}

} // namespace Assets::Scripts::Core::Storage
