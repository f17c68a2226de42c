/*
 * Splits control paths at their slashes into components and compares names without regard to ASCII
 * case. Parse and IsReadable both go through TryParse, so all three accept exactly the same texts.
 */
#include "host/input/InputControlPath.h"

#include <stdexcept>

namespace Host {
namespace {

// Changes only A to Z, independent of the locale; other bytes stay as they are.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

bool IsName(std::string_view text) {
    if (text.empty()) return false;
    for (const char c : text)
        if (!IsNameChar(c)) return false;
    return true;
}

// Returns false so that a caller can report and leave in one statement; error may be null.
bool Fail(std::string* error, std::string message) {
    if (error != nullptr) *error = std::move(message);
    return false;
}

} // namespace

// A layout component compares the layout's own name only. Derived layouts are resolved by
// InputSystem, which knows the bases.
bool InputControlPath::Component::Matches(std::string_view name, std::string_view layout) const {
    switch (kind) {
    case Kind::Wildcard:
        return true;
    case Kind::Name:
        return NamesEqual(text, name);
    case Kind::Layout:
        return NamesEqual(text, layout);
    }
    return false;
}

bool InputControlPath::NamesEqual(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

bool InputControlPath::TryParse(std::string_view path, std::vector<Component>& out, std::string* error) {
    out.clear();
    if (path.empty()) return true;
    if (path.size() > MaxLength) return Fail(error, "it is longer than " + std::to_string(MaxLength));
    // Only one leading slash is dropped, so "//space" fails on its empty first part.
    if (path.front() == '/') path.remove_prefix(1);
    while (true) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        Component component;
        if (part == "*") {
            component.kind = Component::Kind::Wildcard;
        } else if (!part.empty() && part.front() == '<') {
            // The shortest layout part is "<a>", three characters. The size test comes first
            // because the subtraction of 2 would wrap for a lone "<".
            if (part.size() < 3 || part.back() != '>' || !IsName(part.substr(1, part.size() - 2))) {
                // Earlier parts may have been stored already, so they are cleared to keep the
                // promise that a failed parse leaves nothing in out.
                out.clear();
                return Fail(error, "'" + std::string(part) + "' is no layout in angle brackets");
            }
            component.kind = Component::Kind::Layout;
            component.text = std::string(part.substr(1, part.size() - 2));
        } else if (IsName(part)) {
            // The kind stays at its default, Name.
            component.text = std::string(part);
        } else {
            out.clear();
            return Fail(error, part.empty() ? std::string("a part of it is empty")
                                            : "'" + std::string(part) + "' is no control name");
        }
        out.push_back(std::move(component));
        // After a trailing slash the loop runs once more on an empty part and fails, so "a/" is
        // not readable.
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return true;
}

std::vector<InputControlPath::Component> InputControlPath::Parse(std::string_view path) {
    std::vector<Component> components;
    std::string error;
    // The message quotes at most MaxLength characters, so an overlong path does not swell it.
    if (!TryParse(path, components, &error))
        throw std::invalid_argument("The control path '" + std::string(path.substr(0, MaxLength)) +
                                    "' cannot be read: " + error + ".");
    return components;
}

bool InputControlPath::IsReadable(std::string_view path) {
    std::vector<Component> components;
    return TryParse(path, components);
}

} // namespace Host
