/*
 * Gathers the Declare calls of the interface classes into one function that fills the class table
 * it is given. Each class describes its own fields in its own Declare, and nothing is registered
 * here directly. A class added to this group therefore needs both its include and its call here,
 * or DeclareUi leaves it out of the table.
 */
#include "host/content/HostClasses.h"

#include "host/ui/BoxCollider.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/CanvasRenderer.h"
#include "host/ui/ColliderPointerEvents.h"
#include "host/ui/Dropdown.h"
#include "host/ui/EventSystem.h"
#include "host/ui/Font.h"
#include "host/ui/Graphic.h"
#include "host/ui/Image.h"
#include "host/ui/InputField.h"
#include "host/ui/RawImage.h"
#include "host/ui/RectTransform.h"
#include "host/ui/ScrollRect.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"

namespace Host {

void DeclareUi(ClassTable& table) {
    RectTransform::Declare(table);
    Canvas::Declare(table);
    CanvasRenderer::Declare(table);
    CanvasGroup::Declare(table);
    Graphic::Declare(table);
    Font::Declare(table);
    Text::Declare(table);
    Image::Declare(table);
    RawImage::Declare(table);
    EventSystem::Declare(table);
    ScrollRect::Declare(table);
    Slider::Declare(table);
    InputField::Declare(table);
    Dropdown::Declare(table);
    Button::Declare(table);
    BoxCollider::Declare(table);
    ColliderPointerEvents::Declare(table);
}

} // namespace Host
