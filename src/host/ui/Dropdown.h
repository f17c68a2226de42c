#pragma once

#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "host/input/CallbackList.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Host {

class Text;

// A list of text options of which one is selected; the caption shows the selected option.
class Dropdown : public SceneComponent {
public:
    bool interactable = true;
    Text* captionText = nullptr;

    const std::vector<std::string>& options() const { return mOptions; }
    void ClearOptions();
    // Appended; the selection stays and the caption follows.
    void AddOptions(const std::vector<std::string>& options);

    std::int32_t value() const { return mValue; }
    // Kept within the options (0 without any); raises onValueChanged when the kept value changed.
    void SetValue(std::int32_t value);
    void SetValueWithoutNotify(std::int32_t value);
    // The player picks the first option of that text; false, and nothing, when there is none or the list is
    // not interactable.
    bool Pick(std::string_view option);

    // The new option index.
    CallbackList<std::int32_t> onValueChanged;

    static void Declare(ClassTable& table);

private:
    bool Store(std::int32_t value);
    void RefreshShownValue();

    std::vector<std::string> mOptions;
    std::int32_t mValue = 0;
};

} // namespace Host
