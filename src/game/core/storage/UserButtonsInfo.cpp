/*
 * Keeps a list of rebound buttons in memory and writes all of it to the store after each change.
 * Saving wraps the packed buttons in a versioned tree, while loading takes either that tree or a
 * bare list and unpacks the entries one by one. The derived stores differ by the class name they
 * pass to the constructor.
 */
#include "game/core/storage/UserButtonsInfo.h"

#include "nodus/base/Exceptions.h"
#include "nodus/conversion/ConversionNumbers.h"

#include <algorithm>

namespace Assets::Scripts::Core::Storage {

using Nodus::Variant::Var;

namespace {

constexpr std::string_view kVersionKey = "Version";
constexpr std::string_view kControlsKey = "Controls";

} // namespace

UserButtonsInfo::UserButtonsInfo(BaseStorage& storage, std::string_view className)
    : UserStorageBase(storage, className) {}

Host::Task<void> UserButtonsInfo::InitializeAsync() {
    return InitializeStore(nullptr);
}

std::optional<Button> UserButtonsInfo::Find(Input::InputAction inputAction) const {
    // The whole action value is compared, so a button bound to two actions is not found by asking
    // for one of them.
    const auto it = std::find_if(mControls.begin(), mControls.end(), [inputAction](const Button& button) {
        return button.InputAction() == inputAction;
    });
    if (it == mControls.end()) return std::nullopt;
    return *it;
}

void UserButtonsInfo::Replace(const std::vector<Button>& controls) {
    mControls = controls;
    SaveToFile(SaveToVar());
}

void UserButtonsInfo::Clear() {
    mControls.clear();
    SaveToFile(SaveToVar());
}

Var UserButtonsInfo::SaveToVar() const {
    Var list = Var::CreateList();
    for (const Button& button : mControls) list.Add(Control::Packaging(button));
    return Var::CreateTree({{kControlsKey, list}, {kVersionKey, Var(Version)}});
}

void UserButtonsInfo::LoadData(const Var& tree) {
    // Starts as the whole payload, which is right for the older plain list; a tree replaces it
    // with its controls item.
    Var list = tree;
    if (tree.IsTree()) {
        const std::int32_t version = tree.GetValue(kVersionKey).ToInt();
        if (version != Version)
            throw Nodus::NotSupportedException("The bindings file holds version " +
                                               Nodus::Conversion::ToString(version) + "; version " +
                                               Nodus::Conversion::ToString(Version) + " is read.");
        list = tree.GetValue(kControlsKey);
    }
    if (!list.IsList()) throw Nodus::InvalidCastException("The bindings payload is not a list.");
    for (std::int32_t i = 0; i < list.Count(); ++i) {
        const std::unique_ptr<Control> control = Control::Unpacking(list.GetValue(i));
        // An unknown kind unpacks to null, and casting null gives null, so it fails here just like
        // an axis or an area position.
        const auto* button = dynamic_cast<const Button*>(control.get());
        if (button == nullptr)
            throw Nodus::InvalidCastException("Entry " + Nodus::Conversion::ToString(i) +
                                              " of the bindings is not a button.");
        // Appends without clearing, so a load expects an empty list. The button is copied because
        // its control is destroyed at the end of each pass.
        mControls.push_back(*button);
    }
}

} // namespace Assets::Scripts::Core::Storage
