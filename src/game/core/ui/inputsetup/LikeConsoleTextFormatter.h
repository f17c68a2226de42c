#pragma once

#include "host/core/Color.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Assets::Scripts::Core::UI {

// Lines of coloured text with a blinking cursor under them, as a console shows them, in rich-text markup.
class LikeConsoleTextFormatter {
public:
    enum class CursorStyle : std::int32_t { Input = 0, Waiting = 1 };

    struct TextLine {
        std::string Text;
        Host::Color Color;
    };

    void AddLine(std::string text, const Host::Color& color);
    void ClearText() { mLines.clear(); }
    void SetCursorEnableState(bool enabled);
    void SetCursorStyle(CursorStyle style);
    // Advances the blink by the frame's unscaled time and rebuilds the text when something changed.
    void Update();
    const std::string& ResultText() const { return mResultText; }
    bool CursorEnabled() const { return mCursorEnableState; }
    CursorStyle Style() const { return mCursorStyle; }
    const std::vector<TextLine>& Lines() const { return mLines; }

private:
    void Rebuild(int blink);

    float mTime = 0.0f;
    int mCursorBlinkState = 0;
    bool mAddedNewLine = false;
    bool mCursorEnableState = false;
    bool mCursorEnableStateChanged = false;
    bool mCursorStyleChanged = false;
    CursorStyle mCursorStyle = CursorStyle::Input;
    std::vector<TextLine> mLines;
    std::string mResultText;
};

} // namespace Assets::Scripts::Core::UI
