#include "host/content/HostClasses.h"

#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

namespace Host {

void DeclareUi(ClassTable& table) {
    RectTransform::Declare(table);
    Canvas::Declare(table);
    Text::Declare(table);
    Image::Declare(table);
}

} // namespace Host
