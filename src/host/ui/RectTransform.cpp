#include "host/ui/RectTransform.h"

#include "host/content/TypeRegistry.h"

namespace Host {

void RectTransform::Register(TypeRegistry& types) {
    types.Register<RectTransform>("RectTransform")
        .Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta);
}

} // namespace Host
