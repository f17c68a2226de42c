#include "host/input/InputControlPath.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Reads arbitrary texts as control paths, as stored rebinds hand them over from a save file. A text either
// reads to components that write back to a path reading the same, or is refused by both readers alike;
// anything else aborts.
namespace {

using Host::InputControlPath;

[[noreturn]] void Fault(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

std::string Written(const std::vector<InputControlPath::Component>& components) {
    std::string text;
    for (std::size_t i = 0; i < components.size(); ++i) {
        const InputControlPath::Component& component = components[i];
        if (i > 0) text += "/";
        switch (component.kind) {
        case InputControlPath::Component::Kind::Wildcard:
            text += "*";
            break;
        case InputControlPath::Component::Kind::Layout:
            text += "<" + component.text + ">";
            break;
        case InputControlPath::Component::Kind::Name:
            text += component.text;
            break;
        }
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<InputControlPath::Component> components;
    std::string error;
    const bool readable = InputControlPath::TryParse(text, components, &error);
    try {
        if (InputControlPath::Parse(text) != components) Fault("the two readers disagree");
        if (!readable) Fault("a path refused by one reader was read by the other");
    } catch (const std::invalid_argument&) {
        if (readable) Fault("a readable path was refused");
        if (error.empty() || !components.empty()) Fault("a refusal without a reason, or with components");
        return 0;
    }
    if (text.size() > InputControlPath::MaxLength) Fault("a path beyond the limit was read");
    std::vector<InputControlPath::Component> again;
    if (!InputControlPath::TryParse(Written(components), again) || again != components)
        Fault("a path does not read back as it was written");
    return 0;
}
