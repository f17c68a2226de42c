/*
 * Keeps a list of options and a selected index, and writes the matching text into the caption.
 * Store alone assigns the index and reports whether it changed. SetValue is the one path that
 * raises onValueChanged, after the caption is refreshed, and Pick goes through it.
 */
#include "host/ui/Dropdown.h"

#include "host/content/ClassTableFields.h"
#include "host/platform/Logger.h"
#include "host/ui/Text.h"

#include <algorithm>
#include <exception>

namespace Host {

void Dropdown::ClearOptions() {
    mOptions.clear();
    // The list is empty by now, so this drops the index to 0, without telling the listeners.
    Store(mValue);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    mOptions.insert(mOptions.end(), options.begin(), options.end());
    RefreshShownValue();
}

bool Dropdown::Store(std::int32_t value) {
    const auto last = static_cast<std::int32_t>(mOptions.size()) - 1;
    // With three options, 7 becomes 2 and -1 becomes 0. An empty list makes last -1, and
    // std::clamp must not be given an upper bound below the lower.
    const std::int32_t kept = last < 0 ? 0 : std::clamp(value, 0, last);
    if (kept == mValue) return false;
    mValue = kept;
    return true;
}

void Dropdown::RefreshShownValue() {
    if (captionText == nullptr) return;
    captionText->text = mValue < static_cast<std::int32_t>(mOptions.size())
                            ? mOptions[static_cast<std::size_t>(mValue)]
                            : std::string();
}

void Dropdown::SetValue(std::int32_t value) {
    const bool changed = Store(value);
    RefreshShownValue();
    if (!changed) return;
    onValueChanged.Raise([](const std::exception_ptr& failure) { LogException(failure); }, mValue);
}

void Dropdown::SetValueWithoutNotify(std::int32_t value) {
    Store(value);
    RefreshShownValue();
}

bool Dropdown::Pick(std::string_view option) {
    if (!interactable) return false;
    const auto found = std::find(mOptions.begin(), mOptions.end(), option);
    if (found == mOptions.end()) return false;
    SetValue(static_cast<std::int32_t>(found - mOptions.begin()));
    return true;
}

void Dropdown::Declare(ClassTable& table) {
    table.Class<Dropdown>("Dropdown")
        .Field("interactable", &Dropdown::interactable)
        .Field("captionText", &Dropdown::captionText)
        .Property("options", &Dropdown::options,
                  [](Dropdown& dropdown, const std::vector<std::string>& options) {
                      // Replacing the list resets the index to 0, so a value has to be set after
                      // the options to last.
                      dropdown.ClearOptions();
                      dropdown.AddOptions(options);
                  })
        .Property("value", &Dropdown::value, &Dropdown::SetValueWithoutNotify);
}

} // namespace Host
