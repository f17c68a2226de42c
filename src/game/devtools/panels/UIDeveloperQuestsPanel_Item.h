#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/CMDefinesProgress.h"
#include "host/core/SceneComponent.h"
#include "host/ui/EventSystem.h"
#include "nodus/base/GuidEx.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Host {
class Dropdown;
class Image;
class InputField;
class RectTransform;
class Sprite;
class Text;
} // namespace Host

namespace Assets::Scripts::DevTools {

// A row of the progress-variable editor: one variable of the progress store, shown and edited in place.
// Every edit is a saved ReloadAll write.
class UIDeveloperQuestsPanel_Item : public Host::SceneComponent {
public:
    Host::RectTransform* Transform = nullptr;
    Host::Text* Label = nullptr;

    const Nodus::GuidEx& Id() const { return mId; }
    // The label's text.
    std::string LabelText() const;
    // Shows the stored value.
    virtual void UpdateValueView() = 0;
    void ManagedShow() { UpdateValueView(); }

    static void Declare(ClassTable& table);

protected:
    void SetUp(const Nodus::GuidEx& key, const std::string& displayName);

    Nodus::GuidEx mId;
};

// A bool variable: a click on the row flips it.
class UIDeveloperQuestsPanel_BoolItem : public UIDeveloperQuestsPanel_Item,
                                        public Host::IPointerClickHandler,
                                        public Host::IPointerDownHandler,
                                        public Host::IPointerUpHandler {
public:
    Host::Image* Toggle = nullptr;
    Host::Sprite* TrueIcon = nullptr;
    Host::Sprite* FalseIcon = nullptr;

    void ManagedAwake(const Nodus::GuidEx& key, const std::string& displayName);
    void UpdateValueView() override;

    void OnPointerClick(Host::PointerEventData& data) override;
    void OnPointerDown(Host::PointerEventData&) override {}
    void OnPointerUp(Host::PointerEventData&) override {}

    static void Declare(ClassTable& table);
};

// An int variable in a number field: an ended edit whose text is a 32-bit integer stores it; other text is
// left in the field and stores nothing.
class UIDeveloperQuestsPanel_IntItem : public UIDeveloperQuestsPanel_Item {
public:
    Host::InputField* ValueInput = nullptr;

    void ManagedAwake(const Nodus::GuidEx& key, const std::string& displayName);
    void UpdateValueView() override;
    void OnEndEdit(const std::string& text);

    // The whole text as a decimal 32-bit integer, an optional minus first.
    static std::optional<std::int32_t> ParseValue(std::string_view text);

    static void Declare(ClassTable& table);
};

// A variable holding a member of one of the state enumerations, picked from their names in value order.
class UIDeveloperQuestsPanel_DropdownItem : public UIDeveloperQuestsPanel_Item {
public:
    using Member = std::pair<const char*, std::int32_t>;

    Host::Dropdown* ValueInput = nullptr;

    void ManagedAwake(const Nodus::GuidEx& key, const std::string& displayName, Core::ProgressValueType enumType);
    Core::ProgressValueType EnumType() const { return mEnumType; }
    // A stored value that is no member leaves the selection as it was.
    void UpdateValueView() override;
    void OnEndEdit(std::int32_t option);

    // The members of the card, repair and critique states in value order; none for any other type.
    static const std::vector<Member>& MembersOf(Core::ProgressValueType enumType);

    static void Declare(ClassTable& table);

private:
    Core::ProgressValueType mEnumType = Core::ProgressValueType::CardState;
};

} // namespace Assets::Scripts::DevTools
