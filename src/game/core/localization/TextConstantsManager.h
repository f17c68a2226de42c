#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Assets::Scripts::Core::Localization {

// Named constants that texts use as placeholders between two '%', such as %Loot%. A constant is a fixed
// text or a function evaluated anew at every use. Main thread only.
class TextConstantsManager {
public:
    static constexpr char Separator = '%';
    static constexpr std::string_view UndefinedValue = "Undefined";

    using GetFunction = std::function<std::string()>;

    class Constant {
    public:
        enum class SourceType : std::int32_t { Method = 0, Value = 1 };

        Constant(std::string name, GetFunction getFunction);
        Constant(std::string name, std::string value);

        // A function that throws is logged as an error and gives "Undefined".
        std::string GetValue() const;
        // Makes the constant a fixed text.
        void UpdateValue(std::string value);

        std::string Name;

    private:
        SourceType mSourceType;
        std::string mValue;
        GetFunction mGetFunction;
    };

    TextConstantsManager() = delete;

    // Appends a function constant; a later constant of a name already taken is never found.
    static void AddConstant(std::string name, GetFunction getFunction);
    // Gives the first constant of the name this fixed text, or appends one.
    static void SetConstant(std::string_view name, std::string value);
    // At least two '%'.
    static bool HasConstants(std::string_view text);
    // Each placeholder replaced by its constant's value; one without a constant disappears, and a '%' left
    // open drops the rest of the text.
    static std::string ProcessText(std::string_view text);

    static void Reset();

private:
    struct Part {
        int Start;
        int Length;
        int Kind;
    };

    static bool FindPartsBorders(std::vector<Part>& parts, std::string_view text);
};

} // namespace Assets::Scripts::Core::Localization
