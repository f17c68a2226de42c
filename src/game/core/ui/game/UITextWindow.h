#pragma once

#include "game/core/ui/game/UIWindow.h"
#include "host/core/Color.h"
#include "host/core/Vector2.h"
#include "nodus/base/GuidEx.h"

#include <string>

namespace Assets::Scripts::Core::UI {

// A window that shows a text; its body takes the text's preferred size plus the margins the text area had
// in the template.
class UITextWindow : public UIWindow {
public:
    // Template-set: the text and its area inside the body (the text's own rectangle when unset).
    Host::Text* SpeechText = nullptr;
    Host::RectTransform* SpeechTextArea = nullptr;

    void Init(UIGameDialogPart* owner, Host::RectTransform* rootPanel, Host::Transform* anchor) override;
    // Shows the text with the text constants filled in and sizes the body to it.
    void UpdateText(const std::string& text);

    static void Declare(ClassTable& table);

private:
    Host::Vector2 mInitialTextAreaOffsetMin;
    Host::Vector2 mInitialTextAreaOffsetMax;
};

// A line of a speaker, by text id, in the speaker's colour.
class UISpeechWindow : public UITextWindow {
public:
    // Template-set: tinted with the border colour.
    Host::Image* BackImg = nullptr;
    Host::Image* PointerImg = nullptr;

    // Stores the id and shows its text in the current language.
    void SetTextId(const Nodus::GuidEx& id);
    const Nodus::GuidEx& TextId() const { return mTextId; }
    void SetBorderColor(const Host::Color& color);
    // Fetches the text again; the next frame places the window.
    void UpdateLocalization() override;

    static void Declare(ClassTable& table);

private:
    Nodus::GuidEx mTextId;
};

// A dialog window: it waits for the player.
class UIDialog : public UISpeechWindow {
public:
    static void Declare(ClassTable& table);
};

// A monolog window: it stays until its owner hides it.
class UIMonolog : public UISpeechWindow {
public:
    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core::UI
