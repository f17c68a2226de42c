/*
 * Provides a compile-time marker that carries a set of combinable option flags.
 */
#pragma once

#include <cstdint>

namespace Assets::Scripts::Common {

// Each option is a separate bit, so values combine: MaskField with EnableOnlyInEditorNonPlayMode
// is 1 | 4 = 5.
enum class ExposeParams : std::int32_t {
    None = 0,
    MaskField = 1,
    SearchOnlyInAssets = 2,
    EnableOnlyInEditorNonPlayMode = 4,
};

constexpr ExposeParams operator|(ExposeParams l, ExposeParams r) {
    return static_cast<ExposeParams>(static_cast<std::int32_t>(l) | static_cast<std::int32_t>(r));
}
// Compare the result with None to test a flag, since a scoped enum does not convert to bool: 5 & 2
// gives None.
constexpr ExposeParams operator&(ExposeParams l, ExposeParams r) {
    return static_cast<ExposeParams>(static_cast<std::int32_t>(l) & static_cast<std::int32_t>(r));
}

// Marks a property the level editor shows, with how the editor treats it.
class Expose {
public:
    constexpr explicit Expose(ExposeParams propertyParams = ExposeParams::None)
        : mPropertyParams(propertyParams) {}

    constexpr ExposeParams PropertyParams() const { return mPropertyParams; }
    void OnValueChanged() {}

private:
    ExposeParams mPropertyParams;
};

} // namespace Assets::Scripts::Common
