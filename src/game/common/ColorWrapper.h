#pragma once

#include "host/content/FieldTraits.h"
#include "host/core/Color.h"

#include <string>

namespace Assets::Scripts::Common {

// A colour kept as the host's colour text with alpha, as the editor stores it.
class ColorWrapper {
public:
    ColorWrapper() = default;
    explicit ColorWrapper(const Host::Color& color);

    std::string Value;

    // Magenta when the text does not parse, so a broken colour shows.
    Host::Color Color() const;
};

} // namespace Assets::Scripts::Common

// A colour field of content is its text.
template <> struct Host::FieldTraits<Assets::Scripts::Common::ColorWrapper> {
    static std::string TypeName() { return "ColorWrapper"; }
    static nlohmann::json ToJson(const Assets::Scripts::Common::ColorWrapper& v, References&) {
        return v.Value;
    }
    static Assets::Scripts::Common::ColorWrapper FromJson(const nlohmann::json& j, References& r) {
        Assets::Scripts::Common::ColorWrapper w;
        w.Value = FieldTraits<std::string>::FromJson(j, r);
        return w;
    }
};
