#pragma once

#include "game/core/ui/game/UIWindow.h"
#include "host/core/Color.h"
#include "nodus/base/GuidEx.h"

#include <string>

namespace Assets::Scripts::Core::UI {

// A window that shows a text.
class UITextWindow : public UIWindow {
public:
    // Template-set.
    Host::Text* SpeechText = nullptr;

    // Shows the text with the text constants filled in.
    void UpdateText(const std::string& text);

    static void Declare(ClassTable& table);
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
