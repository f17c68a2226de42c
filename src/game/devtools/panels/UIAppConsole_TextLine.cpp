/*
 * Shows one log message as a console row and tells a tap on it from a drag. SetText keeps the full
 * text, cuts a caption to the width of the text element, colours it by message kind and decides
 * whether the expand icon shows. A press clears the drag mark, a drag sets it, and the release
 * raises OnClick only while it is clear. Drag events are also passed on above the line. The scene
 * pointers may be null, and each is tested before use.
 */
#include "game/devtools/panels/UIAppConsole_TextLine.h"

#include "game/common/classes/ClassTable.h"
#include "game/devtools/panels/UIAppConsole.h"
#include "host/content/ClassTableFields.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

#include <array>

namespace Assets::Scripts::DevTools {
namespace {

// Indexed by the log kind's value.
const std::array<UIAppConsole_TextLine::KindLook, 5>& Looks() {
    // Position 0 is also LookOf's fallback, so a new log kind without an entry at its own value
    // shows as a red "er".
    static const std::array<UIAppConsole_TextLine::KindLook, 5> looks{{
        {"er", Host::Color{1.0f, 0.0f, 0.0f, 1.0f}},
        {"a", Host::Color{1.0f, 0.0f, 0.0f, 1.0f}},
        {"war", Host::Color{1.0f, 0.92156863f, 0.015686275f, 1.0f}},
        {"log", Host::Color{1.0f, 1.0f, 1.0f, 1.0f}},
        {"ex", Host::Color{1.0f, 0.0f, 0.0f, 1.0f}},
    }};
    return looks;
}

// The drag events go on to the scroll view the line lies in, so a drag that starts on a line scrolls.
template <class Handler, class Call> void HandOverToParents(Host::SceneObject& line, Call&& call) {
    // The search starts at the parent because the line implements these handlers itself; begun at
    // the line, it could find the line again and call back into the same method.
    Host::Transform* parent = line.transform().parent();
    if (parent == nullptr) return;
    Host::SceneObject* target = Host::EventSystem::GetEventHandler<Handler>(&parent->sceneObject());
    Host::EventSystem::Execute<Handler>(target, call);
}

} // namespace

const UIAppConsole_TextLine::KindLook& UIAppConsole_TextLine::LookOf(Host::LogKind kind) {
    // A negative value becomes a huge index here, so the one size comparison catches both ends: 5
    // and -1 both give entry 0.
    const auto index = static_cast<std::size_t>(kind);
    return index < Looks().size() ? Looks()[index] : Looks()[0];
}

std::string UIAppConsole_TextLine::CaptionOf(const Host::Text& target, const std::string& text) {
    const Host::RectTransform* rect = target.rectTransform();
    const float width = rect != nullptr ? rect->width() : 0.0f;
    const Host::Font& font = Host::Font::Of(target);
    font.RequestCharactersInTexture(text.size(), target.fontSize, target.fontStyle);
    return text.substr(0, font.FittingPrefix(text, target.fontSize, target.fontStyle, width));
}

void UIAppConsole_TextLine::SetTime(const std::string& time) {
    if (TimeTxt != nullptr) TimeTxt->text = time;
}

void UIAppConsole_TextLine::SetText(const std::string& text, Host::LogKind kind) {
    const KindLook& look = LookOf(kind);
    mFullText = text;
    // Without a text element there is no width to fit, so the caption is the whole text.
    mCaption = TextTxt != nullptr ? CaptionOf(*TextTxt, text) : text;
    if (TextTxt != nullptr) {
        TextTxt->text = mCaption;
        TextTxt->color = look.Colour;
    }
    if (MessageTypeTxt != nullptr) {
        MessageTypeTxt->text = look.Caption;
        MessageTypeTxt->color = look.Colour;
    }
    // The whole text, not the caption, is measured against the row's height: text needing 48 in a
    // row 20 high can expand. Without Root the height counts as 0.
    const float height = Root != nullptr ? Root->height() : 0.0f;
    mCanExpand = TextTxt != nullptr && UIAppConsole::CalculatePreferredHeight(*TextTxt, text) > height;
    if (CanExpandIcon != nullptr) CanExpandIcon->SetActive(mCanExpand);
}

// Caption and expand mark are not worked out again here; a new width reaches them with the next
// SetText.
void UIAppConsole_TextLine::ActualizeWidth(float rectWidth) {
    if (Root != nullptr) Root->SetSizeWithCurrentAnchors(Host::RectTransform::Axis::Horizontal, rectWidth);
}

void UIAppConsole_TextLine::OnPointerUp(Host::PointerEventData&) {
    if (!mDragged) OnClick.Raise(this);
}

// Clearing at the press rather than the release keeps an earlier drag from swallowing the next
// tap.
void UIAppConsole_TextLine::OnPointerDown(Host::PointerEventData&) {
    mDragged = false;
}

void UIAppConsole_TextLine::OnDrag(Host::PointerEventData& data) {
    mDragged = true;
    HandOverToParents<Host::IDragHandler>(sceneObject(), [&data](Host::IDragHandler& h) { h.OnDrag(data); });
}

void UIAppConsole_TextLine::OnBeginDrag(Host::PointerEventData& data) {
    HandOverToParents<Host::IBeginDragHandler>(sceneObject(),
                                               [&data](Host::IBeginDragHandler& h) { h.OnBeginDrag(data); });
}

// Leaves mDragged set, so a release stays no click whether it comes before or after the end of the
// drag.
void UIAppConsole_TextLine::OnEndDrag(Host::PointerEventData& data) {
    HandOverToParents<Host::IEndDragHandler>(sceneObject(),
                                             [&data](Host::IEndDragHandler& h) { h.OnEndDrag(data); });
}

void UIAppConsole_TextLine::Declare(ClassTable& table) {
    table.Class<UIAppConsole_TextLine>("UIAppConsole_TextLine")
        .Field("Root", &UIAppConsole_TextLine::Root)
        .Field("TimeTxt", &UIAppConsole_TextLine::TimeTxt)
        .Field("MessageTypeTxt", &UIAppConsole_TextLine::MessageTypeTxt)
        .Field("CanExpandIcon", &UIAppConsole_TextLine::CanExpandIcon)
        .Field("TextTxt", &UIAppConsole_TextLine::TextTxt);
}

} // namespace Assets::Scripts::DevTools
