#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/Color.h"
#include "host/core/SceneComponent.h"
#include "host/platform/Logger.h"
#include "host/ui/EventSystem.h"
#include "nodus/base/Event.h"

#include <string>
#include <vector>

namespace Host {
class RectTransform;
class Text;
class SceneObject;
} // namespace Host

namespace Assets::Scripts::DevTools {

// One message of the log console: its time, its kind's caption and colour, and as much of its text as fits
// on one line.
class UIAppConsole_TextLine : public Host::SceneComponent,
                              public Host::IPointerUpHandler,
                              public Host::IPointerDownHandler,
                              public Host::IDragHandler,
                              public Host::IBeginDragHandler,
                              public Host::IEndDragHandler {
public:
    struct KindLook {
        const char* Caption;
        Host::Color Colour;
    };
    // The caption and colour of a message kind; an unknown kind looks like an error.
    static const KindLook& LookOf(Host::LogKind kind);

    Nodus::Event<UIAppConsole_TextLine*> OnClick;

    Host::RectTransform* Root = nullptr;
    Host::Text* TimeTxt = nullptr;
    Host::Text* MessageTypeTxt = nullptr;
    Host::SceneObject* CanExpandIcon = nullptr;
    Host::Text* TextTxt = nullptr;

    const std::string& FullText() const { return mFullText; }
    const std::string& Caption() const { return mCaption; }
    bool CanExpand() const { return mCanExpand; }
    void SetTime(const std::string& time);
    void SetText(const std::string& text, Host::LogKind kind);
    void ActualizeWidth(float rectWidth);

    // The characters of the text before its first line feed or before the first one that does not fit the
    // width of the element, at the element's font, size and style.
    static std::string CaptionOf(const Host::Text& target, const std::string& text);

    void OnPointerUp(Host::PointerEventData& data) override;
    void OnPointerDown(Host::PointerEventData& data) override;
    void OnDrag(Host::PointerEventData& data) override;
    void OnBeginDrag(Host::PointerEventData& data) override;
    void OnEndDrag(Host::PointerEventData& data) override;

    static void Declare(ClassTable& table);

private:
    std::string mFullText;
    std::string mCaption;
    bool mDragged = false;
    bool mCanExpand = false;
};

} // namespace Assets::Scripts::DevTools
