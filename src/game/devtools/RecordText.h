#pragma once

#include <fmt/format.h>

#include <iterator>
#include <string>
#include <string_view>
#include <utility>

namespace Assets::Scripts::DevTools {

// Writes the text over out's own: a record described again every frame keeps its string's room, so once
// its longest text has been seen, describing it takes no memory.
template <class... Args>
void FormatInto(std::string& out, fmt::format_string<Args...> format, Args&&... args) {
    out.clear();
    fmt::format_to(std::back_inserter(out), format, std::forward<Args>(args)...);
}

// A part of a record's text formatted on the stack, handed to the line's format without a string of its own.
class PartText {
public:
    PartText() = default;
    template <class... Args> explicit PartText(fmt::format_string<Args...> format, Args&&... args) {
        Append(format, std::forward<Args>(args)...);
    }
    template <class... Args> void Append(fmt::format_string<Args...> format, Args&&... args) {
        fmt::format_to(fmt::appender(mText), format, std::forward<Args>(args)...);
    }
    bool Empty() const { return mText.size() == 0; }
    std::string_view View() const { return {mText.data(), mText.size()}; }

private:
    fmt::basic_memory_buffer<char, 128> mText;
};

} // namespace Assets::Scripts::DevTools

template <> struct fmt::formatter<Assets::Scripts::DevTools::PartText> : fmt::formatter<std::string_view> {
    template <class Context>
    auto format(const Assets::Scripts::DevTools::PartText& text, Context& context) const {
        return fmt::formatter<std::string_view>::format(text.View(), context);
    }
};
