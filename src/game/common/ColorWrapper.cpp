/*
 * Turns a colour into text and parses it back.
 */
#include "game/common/ColorWrapper.h"

#include "host/core/HtmlColor.h"

namespace Assets::Scripts::Common {

ColorWrapper::ColorWrapper(const Host::Color& color) : Value(Host::HtmlColor::ToRGBA(color)) {}

// Parses on each call, so a changed Value shows at once.
Host::Color ColorWrapper::Color() const {
    return Host::HtmlColor::Parse(Value).value_or(Host::Color(1.0f, 0.0f, 1.0f, 1.0f));
}

} // namespace Assets::Scripts::Common
