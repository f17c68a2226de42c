/*
 * Implements the rows that show and edit one progress variable each, as a toggle, a number field
 * or a drop-down list. ManagedAwake stores the variable's key and label through SetUp, then shows
 * the stored value; UpdateValueView repeats that read on demand. User input is written straight to
 * the progress store under the same key. The store is the only holder of the value: a row keeps
 * just the key, and the drop-down its enumeration type as well.
 */
#include "game/devtools/panels/UIDeveloperQuestsPanel_Item.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/GameContext.h"
#include "game/core/progress/ProgressManager.h"
#include "host/content/ClassTableFields.h"
#include "host/render/Sprite.h"
#include "host/ui/Dropdown.h"
#include "host/ui/Image.h"
#include "host/ui/InputField.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

#include <algorithm>
#include <charconv>

namespace Assets::Scripts::DevTools {

namespace {

// Asked for at each read and write instead of being kept, so a row works on the progress of the
// context that is current then.
Core::ProgressManager& EditedProgress() {
    return Core::GameContext::Current().Progress();
}

} // namespace

std::string UIDeveloperQuestsPanel_Item::LabelText() const {
    return Label != nullptr ? Label->text : std::string();
}

void UIDeveloperQuestsPanel_Item::SetUp(const Nodus::GuidEx& key, const std::string& displayName) {
    mId = key;
    if (Label != nullptr) Label->text = displayName;
}

void UIDeveloperQuestsPanel_Item::Declare(ClassTable& table) {
    table.Class<UIDeveloperQuestsPanel_Item>("UIDeveloperQuestsPanel_Item")
        .Field("Transform", &UIDeveloperQuestsPanel_Item::Transform)
        .Field("Label", &UIDeveloperQuestsPanel_Item::Label);
}

// SetUp has to come first, since UpdateValueView looks the value up by the key it stores.
void UIDeveloperQuestsPanel_BoolItem::ManagedAwake(const Nodus::GuidEx& key, const std::string& displayName) {
    SetUp(key, displayName);
    UpdateValueView();
}

void UIDeveloperQuestsPanel_BoolItem::UpdateValueView() {
    if (Toggle != nullptr) Toggle->sprite = EditedProgress().GetBoolVariable(mId) ? TrueIcon : FalseIcon;
}

void UIDeveloperQuestsPanel_BoolItem::OnPointerClick(Host::PointerEventData&) {
    Core::ProgressManager& progress = EditedProgress();
    progress.SetBoolVariable(mId, !progress.GetBoolVariable(mId), Core::ProgressEventType::ReloadAll,
                             Core::Storage::SaveType::Storage);
    // The icon is chosen from the store after the write, not from the value just sent, so it shows
    // what the store now holds.
    UpdateValueView();
}

void UIDeveloperQuestsPanel_BoolItem::Declare(ClassTable& table) {
    table.Class<UIDeveloperQuestsPanel_BoolItem, UIDeveloperQuestsPanel_Item>("UIDeveloperQuestsPanel_BoolItem")
        .Field("Toggle", &UIDeveloperQuestsPanel_BoolItem::Toggle)
        .Field("TrueIcon", &UIDeveloperQuestsPanel_BoolItem::TrueIcon)
        .Field("FalseIcon", &UIDeveloperQuestsPanel_BoolItem::FalseIcon);
}

void UIDeveloperQuestsPanel_IntItem::ManagedAwake(const Nodus::GuidEx& key, const std::string& displayName) {
    SetUp(key, displayName);
    UpdateValueView();
    // Added here and not in UpdateValueView, which runs at each showing and would add a further
    // handler every time.
    if (ValueInput != nullptr) ValueInput->onEndEdit.Add([this](const std::string& text) { OnEndEdit(text); });
}

void UIDeveloperQuestsPanel_IntItem::UpdateValueView() {
    if (ValueInput != nullptr) ValueInput->SetTextWithoutNotify(std::to_string(EditedProgress().GetIntVariable(mId)));
}

// The whole text must be one decimal number that fits 32 bits. "-12" gives -12; "12a" stops before
// the end, "+5" and " 5" do not start as a number, and "3000000000" is out of range, so all four
// give nothing, as does an empty text.
std::optional<std::int32_t> UIDeveloperQuestsPanel_IntItem::ParseValue(std::string_view text) {
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

void UIDeveloperQuestsPanel_IntItem::OnEndEdit(const std::string& text) {
    const std::optional<std::int32_t> value = ParseValue(text);
    // Text that is no number leaves the stored value as it was.
    if (!value) return;
    EditedProgress().SetIntVariable(mId, *value, Core::ProgressEventType::ReloadAll, Core::Storage::SaveType::Storage,
                                    false);
}

void UIDeveloperQuestsPanel_IntItem::Declare(ClassTable& table) {
    table.Class<UIDeveloperQuestsPanel_IntItem, UIDeveloperQuestsPanel_Item>("UIDeveloperQuestsPanel_IntItem")
        .Field("ValueInput", &UIDeveloperQuestsPanel_IntItem::ValueInput);
}

// Names and stored values of an enumeration's members, in the order the list offers them. Each
// value equals its position, and OnEndEdit relies on that when it looks an option up by value. The
// tables are static, so the returned reference stays valid; types that are no state enumeration
// get an empty list.
const std::vector<UIDeveloperQuestsPanel_DropdownItem::Member>&
UIDeveloperQuestsPanel_DropdownItem::MembersOf(Core::ProgressValueType enumType) {
    static const std::vector<Member> cards{{"NotFound", 0}, {"Collected", 1}, {"Read", 2}};
    static const std::vector<Member> repairs{{"Broken", 0}, {"Fix", 1}, {"Works", 2}};
    static const std::vector<Member> critiques{{"None", 0}, {"Later", 1}, {"Ready", 2}};
    static const std::vector<Member> none;
    switch (enumType) {
    case Core::ProgressValueType::CardState: return cards;
    case Core::ProgressValueType::RepairState: return repairs;
    case Core::ProgressValueType::Critique: return critiques;
    case Core::ProgressValueType::Bool:
    case Core::ProgressValueType::Int:
    case Core::ProgressValueType::PlaceInHubLevel: break;
    }
    return none;
}

void UIDeveloperQuestsPanel_DropdownItem::ManagedAwake(const Nodus::GuidEx& key, const std::string& displayName,
                                                       Core::ProgressValueType enumType) {
    SetUp(key, displayName);
    // Must be set before UpdateValueView, which picks the member table by it.
    mEnumType = enumType;
    if (ValueInput != nullptr) {
        std::vector<std::string> names;
        for (const Member& member : MembersOf(enumType)) names.emplace_back(member.first);
        ValueInput->ClearOptions();
        ValueInput->AddOptions(names);
    }
    UpdateValueView();
    // Added only after the options are filled and the stored value is shown, so neither step can
    // write back to the store through this handler.
    if (ValueInput != nullptr) ValueInput->onValueChanged.Add([this](std::int32_t option) { OnEndEdit(option); });
}

void UIDeveloperQuestsPanel_DropdownItem::UpdateValueView() {
    if (ValueInput == nullptr) return;
    const std::int32_t stored = EditedProgress().GetIntVariable(mId);
    const std::vector<Member>& members = MembersOf(mEnumType);
    // Turns the stored value into a list position: a repair state of 2 is found third and selects
    // option 2, "Works". A value outside the table, such as 7, leaves the selection untouched.
    const auto found = std::find_if(members.begin(), members.end(), [stored](const Member& m) { return m.second == stored; });
    if (found != members.end()) ValueInput->SetValueWithoutNotify(static_cast<std::int32_t>(found - members.begin()));
}

// For a card, option 1 matches "Collected" and stores 1. An option that matches no member is
// dropped without a write.
void UIDeveloperQuestsPanel_DropdownItem::OnEndEdit(std::int32_t option) {
    const std::vector<Member>& members = MembersOf(mEnumType);
    const auto found = std::find_if(members.begin(), members.end(), [option](const Member& m) { return m.second == option; });
    if (found == members.end()) return;
    EditedProgress().SetIntVariable(mId, found->second, Core::ProgressEventType::ReloadAll,
                                    Core::Storage::SaveType::Storage, false);
}

// Only the drop-down is listed here; Transform and Label are declared by the base class named in
// the call.
void UIDeveloperQuestsPanel_DropdownItem::Declare(ClassTable& table) {
    table.Class<UIDeveloperQuestsPanel_DropdownItem, UIDeveloperQuestsPanel_Item>("UIDeveloperQuestsPanel_DropdownItem")
        .Field("ValueInput", &UIDeveloperQuestsPanel_DropdownItem::ValueInput);
}

} // namespace Assets::Scripts::DevTools
