#include "host/ui/RectTransform.h"

#include "host/content/ClassTableFields.h"

namespace Host {

void RectTransform::Declare(ClassTable& table) {
    table.Class<RectTransform>("RectTransform")
        .Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta);
}

} // namespace Host
