#pragma once

#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "host/input/CallbackList.h"

#include <string>

namespace Host {

class Text;

// A one-line text field. The player's typing is not modelled: EndEdit stands for an edit that ends with the
// given text in the field.
class InputField : public SceneComponent {
public:
    bool interactable = true;
    // Shows the field's text.
    Text* textComponent = nullptr;

    const std::string& text() const { return mText; }
    // Raises onValueChanged when the text changed.
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);
    // The edit ends with that text: it is stored, and onEndEdit is raised with it even when unchanged. False,
    // and nothing, while not interactable.
    bool EndEdit(const std::string& text);

    CallbackList<const std::string&> onValueChanged;
    CallbackList<const std::string&> onEndEdit;

    static void Declare(ClassTable& table);

private:
    bool Store(const std::string& text);

    std::string mText;
};

} // namespace Host
