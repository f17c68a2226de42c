/*
 * Keeps the control positions and their common scale in memory and converts them to and from the
 * stored tree. Loading and editing both go through AddOrReplace, which holds the list to one entry
 * per action. An edit that is to be stored writes the whole state through SaveToFile, and Change
 * and SetScale raise their event after that write, whether or not it succeeded.
 */
#include "game/core/storage/UserTouchInfo.h"

#include "host/platform/Logger.h"
#include "nodus/base/Exceptions.h"
#include "nodus/base/Math.h"
#include "nodus/conversion/ConversionNumbers.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace Assets::Scripts::Core::Storage {

using Nodus::Variant::Var;

namespace {

constexpr std::string_view kTouchVersionKey = "Version";
constexpr std::string_view kScaleKey = "Scale";
constexpr std::string_view kAreasKey = "Areas";

float CheckedScale(float stored) {
    // NaN is tested first because no ordering comparison with it holds, so a clamp cannot be
    // relied on to bring it into range.
    const float scale = std::isnan(stored) ? UserTouchInfo::DefaultScale
                                           : Nodus::Math::Clamp(stored, UserTouchInfo::MinScaleValue,
                                                                UserTouchInfo::MaxScaleValue);
    // A stored 2.0 becomes 1.5 and is logged; 1.2 is in range, comes back unchanged and logs
    // nothing.
    if (!(scale == stored))
        Host::LogWarning("The touch controls scale of UserTouchInfo.dat is " +
                         Nodus::Conversion::ToString(stored) + ", which it cannot be; " +
                         Nodus::Conversion::ToString(scale) + " is used.");
    return scale;
}

} // namespace

UserTouchInfo::UserTouchInfo(BaseStorage& storage) : UserStorageBase(storage, "UserTouchInfo") {}

Host::Task<void> UserTouchInfo::InitializeAsync() {
    return InitializeStore(nullptr);
}

std::optional<AreaPosition> UserTouchInfo::Find(Input::InputAction inputAction) const {
    const auto it = std::find_if(mAreas.begin(), mAreas.end(), [inputAction](const AreaPosition& area) {
        return area.InputAction() == inputAction;
    });
    if (it == mAreas.end()) return std::nullopt;
    return *it;
}

void UserTouchInfo::AddOrReplace(const AreaPosition& area, bool saveToFile) {
    const auto it = std::find_if(mAreas.begin(), mAreas.end(), [&area](const AreaPosition& held) {
        return held.InputAction() == area.InputAction();
    });
    if (it != mAreas.end())
        *it = area;
    else
        mAreas.push_back(area);
    if (saveToFile) SaveToFile(SaveToVar());
}

void UserTouchInfo::Change(std::span<const AreaPosition> changed,
                           std::span<const Input::InputAction> removed) {
    for (const AreaPosition& area : changed) AddOrReplace(area, false);
    // Removals run last, so an action named in both spans ends up without a position.
    for (const Input::InputAction action : removed)
        std::erase_if(mAreas, [action](const AreaPosition& area) { return area.InputAction() == action; });
    SaveToFile(SaveToVar());
    OnChanged.Raise();
}

void UserTouchInfo::SetScale(float value) {
    // A value that CompareFloat takes as equal to the current one causes neither a write nor an
    // event.
    if (Nodus::Math::CompareFloat(value, mScale)) return;
    mScale = value;
    SaveToFile(SaveToVar());
    OnScaleChanged.Raise();
}

Var UserTouchInfo::SaveToVar() const {
    Var list = Var::CreateList();
    for (const AreaPosition& area : mAreas) list.Add(Control::Packaging(area));
    return Var::CreateTree({{kAreasKey, list}, {kScaleKey, Var(mScale)}, {kTouchVersionKey, Var(Version)}});
}

void UserTouchInfo::LoadData(const Var& tree) {
    // Covers the older layout, where the payload itself is the list; for a tree this is replaced
    // below by its areas.
    Var list = tree;
    if (tree.IsTree()) {
        const std::int32_t version = tree.GetValue(kTouchVersionKey).ToInt();
        if (version != Version)
            throw Nodus::NotSupportedException("The touch layout file holds version " +
                                               Nodus::Conversion::ToString(version) + "; version " +
                                               Nodus::Conversion::ToString(Version) + " is read.");
        const float scale = tree.GetValue(kScaleKey).ToFloat();
        list = tree.GetValue(kAreasKey);
        if (!list.IsList()) throw Nodus::InvalidCastException("The touch layout areas are not a list.");
        // Set only once the version and the kind of the areas have passed, so a tree refused for
        // either leaves the scale as it was.
        mScale = CheckedScale(scale);
    }
    if (!list.IsList()) throw Nodus::InvalidCastException("The touch layout payload is not a list.");
    for (std::int32_t i = 0; i < list.Count(); ++i) {
        const std::unique_ptr<Control> control = Control::Unpacking(list.GetValue(i));
        const auto* area = dynamic_cast<const AreaPosition*>(control.get());
        if (area == nullptr)
            throw Nodus::InvalidCastException("Entry " + Nodus::Conversion::ToString(i) +
                                              " of the touch layout is not a position.");
        // Memory only, so loading does not rewrite the file. If two entries share an action, the
        // later one wins but takes the earlier one's place in the list.
        AddOrReplace(*area, false);
    }
}

} // namespace Assets::Scripts::Core::Storage
