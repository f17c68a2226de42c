#pragma once

#include <fmt/format.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <new>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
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

// Up to four numbers in brackets, "(a, b, c)" at three decimals, or "none": a part of a record kept as the
// numbers themselves, so keeping it costs no formatting.
class NumbersText {
public:
    NumbersText() = default;
    NumbersText(std::initializer_list<float> numbers) {
        for (const float number : numbers)
            if (mCount < mNumbers.size()) mNumbers[mCount++] = number;
    }
    // "none"
    static NumbersText None() { return {}; }
    std::size_t Count() const { return mCount; }
    float operator[](std::size_t i) const { return mNumbers[i]; }

private:
    std::array<float, 4> mNumbers{};
    std::size_t mCount = 0;
};

// The values of a record's line as they were when kept, formatted only when the line is written: keeping them
// copies the numbers and the texts (never a pointer into the object, which may go), so a record kept every
// frame formats nothing until it is printed, and once its texts have been as long as they get, allocates
// nothing. Written, it is the text FormatInto would have made of the same arguments at the time they were
// kept. The format is kept by address: a literal.
class RecordValues {
public:
    RecordValues() = default;
    RecordValues(const RecordValues& other) { *this = other; }
    RecordValues(RecordValues&& other) noexcept { *this = std::move(other); }
    RecordValues& operator=(RecordValues&& other) noexcept {
        if (this == &other) return *this;
        mFormat = other.mFormat;
        mWrite = other.mWrite;
        mCopy = other.mCopy;
        if (mCopy != nullptr) mCopy(other, *this);
        mTexts = std::move(other.mTexts);
        other.Clear();
        return *this;
    }
    RecordValues& operator=(const RecordValues& other) {
        if (this == &other) return *this;
        mFormat = other.mFormat;
        mWrite = other.mWrite;
        mCopy = other.mCopy;
        if (mCopy != nullptr) mCopy(other, *this);
        mTexts = other.mTexts;
        return *this;
    }

    template <class... Args> void Keep(fmt::format_string<Args...> format, Args&&... args) {
        using Kept = std::tuple<KeptOf<Args>...>;
        static_assert(sizeof(Kept) <= ArgumentRoom && alignof(Kept) <= alignof(std::max_align_t),
                      "a record's line keeps at most a few values");
        static_assert((std::is_trivially_copyable_v<KeptOf<Args>> && ...) &&
                      std::is_trivially_destructible_v<Kept>);
        mTexts.clear();
        mFormat = fmt::string_view(format);
        ::new (static_cast<void*>(mArguments.data())) Kept(KeepOne(std::forward<Args>(args))...);
        mWrite = &WriteKept<Kept>;
        mCopy = &CopyKept<Kept>;
    }
    void Clear() {
        mTexts.clear();
        mWrite = nullptr;
        mCopy = nullptr;
    }
    bool Empty() const { return mWrite == nullptr; }
    // Room for this much text kept.
    void Reserve(std::size_t size) { mTexts.reserve(size); }
    // Appends the line's values to out.
    void WriteTo(std::string& out) const {
        if (mWrite != nullptr) mWrite(*this, out);
    }
    std::string Text() const {
        std::string text;
        WriteTo(text);
        return text;
    }

private:
    // A text kept in mTexts.
    struct KeptText {
        std::uint32_t At = 0;
        std::uint32_t Size = 0;
    };
    static constexpr std::size_t ArgumentRoom = 160;

    template <class T>
    static constexpr bool IsText =
        std::is_convertible_v<const T&, std::string_view> || std::is_same_v<T, PartText>;
    template <class T>
    using KeptOf = std::conditional_t<IsText<std::remove_cvref_t<T>>, KeptText, std::remove_cvref_t<T>>;

    template <class T> KeptOf<T> KeepOne(T&& value) {
        using Plain = std::remove_cvref_t<T>;
        if constexpr (std::is_same_v<Plain, PartText>) {
            return KeepText(value.View());
        } else if constexpr (IsText<Plain>) {
            return KeepText(std::string_view(value));
        } else {
            static_assert(std::is_arithmetic_v<Plain> || std::is_same_v<Plain, NumbersText>,
                          "a record keeps numbers and texts, never what points into an object");
            return value;
        }
    }
    KeptText KeepText(std::string_view text) {
        const KeptText kept{static_cast<std::uint32_t>(mTexts.size()),
                            static_cast<std::uint32_t>(text.size())};
        mTexts.append(text);
        return kept;
    }
    template <class T> decltype(auto) Written(const T& kept) const {
        if constexpr (std::is_same_v<T, KeptText>)
            return std::string_view(mTexts).substr(kept.At, kept.Size);
        else
            return (kept);
    }
    template <class Kept> static void WriteKept(const RecordValues& values, std::string& out) {
        const Kept& kept = *std::launder(reinterpret_cast<const Kept*>(values.mArguments.data()));
        std::apply(
            [&](const auto&... each) {
                fmt::vformat_to(std::back_inserter(out), values.mFormat,
                                fmt::make_format_args(values.Written(each)...));
            },
            kept);
    }
    template <class Kept> static void CopyKept(const RecordValues& from, RecordValues& to) {
        ::new (static_cast<void*>(to.mArguments.data()))
            Kept(*std::launder(reinterpret_cast<const Kept*>(from.mArguments.data())));
    }

    fmt::string_view mFormat;
    void (*mWrite)(const RecordValues&, std::string&) = nullptr;
    void (*mCopy)(const RecordValues&, RecordValues&) = nullptr;
    alignas(std::max_align_t) std::array<std::byte, ArgumentRoom> mArguments{};
    std::string mTexts;
};

} // namespace Assets::Scripts::DevTools

template <> struct fmt::formatter<Assets::Scripts::DevTools::NumbersText> {
    constexpr auto parse(format_parse_context& context) { return context.begin(); }
    template <class Context>
    auto format(const Assets::Scripts::DevTools::NumbersText& numbers, Context& context) const {
        if (numbers.Count() == 0) return fmt::format_to(context.out(), "none");
        auto out = fmt::format_to(context.out(), "(");
        for (std::size_t i = 0; i < numbers.Count(); ++i)
            out = i == 0 ? fmt::format_to(out, "{:.3f}", numbers[i])
                         : fmt::format_to(out, ", {:.3f}", numbers[i]);
        return fmt::format_to(out, ")");
    }
};

template <> struct fmt::formatter<Assets::Scripts::DevTools::PartText> : fmt::formatter<std::string_view> {
    template <class Context>
    auto format(const Assets::Scripts::DevTools::PartText& text, Context& context) const {
        return fmt::formatter<std::string_view>::format(text.View(), context);
    }
};
