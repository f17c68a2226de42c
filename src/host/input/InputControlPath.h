#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Host {

// The text form of control paths, as bindings and stored rebinds carry them:
//   "<Keyboard>/space"     a control of every device of a layout (or of one derived from it);
//   "/Keyboard/space"      a control of the device of that name (the leading '/' may be left out);
//   "*/press"              any device; "*" also stands for any control at its level;
//   "<Gamepad>/<Button>"   any control of a control layout at its level;
//   "<Gamepad>"            the device itself (control schemes name devices so).
// Names are compared without regard to ASCII case. An empty path is readable and names nothing.
class InputControlPath {
public:
    // The longest path read; stored paths come from save files.
    static constexpr std::size_t MaxLength = 256;

    struct Component {
        enum class Kind { Name, Layout, Wildcard };
        Kind kind = Kind::Name;
        std::string text;

        bool Matches(std::string_view name, std::string_view layout) const;
        friend bool operator==(const Component&, const Component&) = default;
    };

    // The device part first, then one component per control level. Throws invalid_argument naming what is
    // wrong for a path that cannot be read.
    static std::vector<Component> Parse(std::string_view path);
    // The same without throwing; false (out left empty) for a path that cannot be read.
    static bool TryParse(std::string_view path, std::vector<Component>& out, std::string* error = nullptr);
    static bool IsReadable(std::string_view path);

    static bool NamesEqual(std::string_view a, std::string_view b);
};

} // namespace Host
