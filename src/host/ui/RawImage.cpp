#include "host/ui/RawImage.h"

#include "host/content/ClassTableFields.h"

namespace Host {

// The texture is set by code only: content names no render targets.
void RawImage::Declare(ClassTable& table) {
    table.Class<RawImage, Graphic>("RawImage").Field("uvRect", &RawImage::uvRect);
}

} // namespace Host
