/*
 * Replaces placeholders in texts with values from a list of constants held by the current
 * GameContext. ProcessText has FindPartsBorders cut the text into alternating plain and
 * placeholder parts, copies the plain ones and looks the others up by name. The lookup is linear
 * and takes the first match, so the order in which constants were added decides which one wins.
 */
#include "game/core/localization/TextConstantsManager.h"
#include "game/core/GameContext.h"

#include "host/platform/Logger.h"

#include <algorithm>
#include <exception>
#include <optional>

namespace Assets::Scripts::Core::Localization {
namespace {

constexpr int PlainPart = 0;
constexpr int PlaceholderPart = 1;

struct ConstantsPart {
    std::vector<TextConstantsManager::Constant> List;
};

std::vector<TextConstantsManager::Constant>& Constants() {
    return GameContext::Current().Part<ConstantsPart>().List;
}

} // namespace

TextConstantsManager::Constant::Constant(std::string name, GetFunction getFunction)
    : Name(std::move(name)), mSourceType(SourceType::Method), mGetFunction(std::move(getFunction)) {}

TextConstantsManager::Constant::Constant(std::string name, std::string value)
    : Name(std::move(name)), mSourceType(SourceType::Value), mValue(std::move(value)) {}

std::string TextConstantsManager::Constant::GetValue() const {
    if (mSourceType == SourceType::Value) return mValue;
    try {
        // An empty function ends up here too: calling it throws std::bad_function_call, which the
        // first handler logs.
        return mGetFunction();
    } catch (const std::exception& error) {
        Host::LogError(error.what());
    } catch (...) {
        Host::LogError("The text constant '" + Name + "' failed.");
    }
    return std::string(UndefinedValue);
}

void TextConstantsManager::Constant::UpdateValue(std::string value) {
    mValue = std::move(value);
    mSourceType = SourceType::Value;
}

void TextConstantsManager::AddConstant(std::string name, GetFunction getFunction) {
    Constants().emplace_back(std::move(name), std::move(getFunction));
}

void TextConstantsManager::SetConstant(std::string_view name, std::string value) {
    std::vector<Constant>& constants = Constants();
    const auto it = std::find_if(constants.begin(), constants.end(),
                                 [name](const Constant& constant) { return constant.Name == name; });
    if (it != constants.end())
        it->UpdateValue(std::move(value));
    else
        constants.emplace_back(std::string(name), std::move(value));
}

bool TextConstantsManager::HasConstants(std::string_view text) {
    // The second '%' closes a placeholder, so this is true exactly when ProcessText would find
    // one.
    return std::count(text.begin(), text.end(), Separator) >= 2;
}

// Positions count bytes of the UTF-8 text: '%' never occurs inside a multi-byte character, so the parts are
// those the UTF-16 text would give.
bool TextConstantsManager::FindPartsBorders(std::vector<Part>& parts, std::string_view text) {
    if (text.empty()) return false;
    const int length = static_cast<int>(text.size());
    // A part starts at the '%' before it and its Length counts that '%'; -1 stands for one before
    // the text. "Hi %X%!" gives {-1, 4}, {3, 2} and {5, 2}, which ProcessText reads as "Hi ", "X"
    // and "!".
    std::optional<int> plainStart = -1;
    std::optional<int> open;
    bool found = false;
    for (int i = 0; i < length; ++i) {
        if (text[static_cast<std::size_t>(i)] != Separator) continue;
        if (!open) {
            parts.push_back({*plainStart, i - *plainStart, PlainPart});
            plainStart.reset();
            open = i;
        } else {
            // Two adjacent '%' give a part of Length 1, a placeholder with an empty name, and not
            // an escaped '%'.
            parts.push_back({*open, i - *open, PlaceholderPart});
            found = true;
            plainStart = i;
            open.reset();
        }
    }
    // A closing '%' at the very end leaves no text to add, and a placeholder still open has
    // emptied plainStart.
    if (plainStart && *plainStart < length - 1)
        parts.push_back({*plainStart, length - *plainStart, PlainPart});
    return found;
}

std::string TextConstantsManager::ProcessText(std::string_view text) {
    std::vector<Part> parts;
    // Without a closed placeholder the text comes back unchanged, so "50% off" keeps its sign and
    // its ending.
    if (!FindPartsBorders(parts, text)) return std::string(text);

    std::string result;
    for (const Part& part : parts) {
        const std::string_view characters =
            text.substr(static_cast<std::size_t>(part.Start + 1), static_cast<std::size_t>(part.Length - 1));
        if (part.Kind == PlainPart) {
            result += characters;
            continue;
        }
        const std::vector<Constant>& constants = Constants();
        const auto it =
            std::find_if(constants.begin(), constants.end(),
                         [characters](const Constant& constant) { return constant.Name == characters; });
        if (it == constants.end()) continue;
        // A copy: the constant's function may add constants while it runs.
        const Constant constant = *it;
        // The value is appended as it is: a '%' inside it starts no further placeholder.
        result += constant.GetValue();
    }
    return result;
}

void TextConstantsManager::Reset() {
    Constants().clear();
}

} // namespace Assets::Scripts::Core::Localization
