/*
 * Builds a console-like rich text from stored lines and a cursor. The setters and AddLine just
 * raise flags; Update gathers them with the blink phase, so several changes between two updates
 * cost one rebuild.
 */
#include "game/core/ui/inputsetup/LikeConsoleTextFormatter.h"

#include "host/core/Engine.h"
#include "host/core/HtmlColor.h"
#include "host/time/Time.h"

#include <cmath>
#include <utility>

namespace Assets::Scripts::Core::UI {

void LikeConsoleTextFormatter::AddLine(std::string text, const Host::Color& color) {
    mLines.push_back({std::move(text), color});
    mAddedNewLine = true;
}

void LikeConsoleTextFormatter::SetCursorEnableState(bool enabled) {
    mCursorEnableState = enabled;
    mCursorEnableStateChanged = true;
}

void LikeConsoleTextFormatter::SetCursorStyle(CursorStyle style) {
    mCursorStyle = style;
    mCursorStyleChanged = true;
}

void LikeConsoleTextFormatter::Update() {
    mTime += Host::Engine::Current().time().unscaledDeltaTime();
    const float phases = std::floor(mTime * 3.0f);
    // A phase lasts a third of a second: 0.4 gives phase 1 and blink 1, 0.7 gives phase 2 and
    // blink 0. The remainder is taken before the cast so that a large phase cannot overflow the
    // int.
    const int blink = std::isfinite(phases) ? static_cast<int>(std::fmod(phases, 2.0f)) : 0;
    const bool changed = mAddedNewLine || mCursorEnableStateChanged || mCursorStyleChanged || blink != mCursorBlinkState;
    mAddedNewLine = false;
    mCursorEnableStateChanged = false;
    mCursorStyleChanged = false;
    mCursorBlinkState = blink;
    if (changed) Rebuild(blink);
}

void LikeConsoleTextFormatter::Rebuild(int blink) {
    std::string text;
    for (const TextLine& line : mLines)
        text += "<color=#" + Host::HtmlColor::ToHexRGBA(line.Color) + ">" + line.Text + "</color>\n";
    if (mCursorEnableState) {
        // The dark half of the blink recolours the cursor and keeps its characters in the text.
        const char* colour = blink == 1 ? "#ffffffff" : "#000000ff";
        text += mCursorStyle == CursorStyle::Input ? "<b>><color=" : "<b><color=";
        text += colour;
        text += ">_</color></b>";
    }
    mResultText = std::move(text);
}

} // namespace Assets::Scripts::Core::UI
