#include "game/core/localization/LcText.h"

#include "host/core/Engine.h"
#include "host/platform/Logger.h"
#include "nodus/base/Exceptions.h"
#include "nodus/conversion/Utf16.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

// Reads arbitrary bytes as a language table and looks up every id it indexes. The table either fails with
// the reader's FormatException or indexes as many ids as its count says; each lookup gives a well-formed
// text that fits in the block, or none, the same answer again from the cache; the empty id is the empty text.
// Anything else aborts so that the fuzzer reports it.
namespace {

using Assets::Scripts::Core::Localization::LcText;

[[noreturn]] void Fault(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

// The tables log the texts they cannot read; an engine with a silent log takes those lines.
void QuietLog() {
    static std::optional<Host::Engine> engine;
    if (engine) return;
    Host::EngineOptions options;
    options.dataFolder = std::filesystem::temp_directory_path() / "cogmire-fuzz-language-table";
    options.locale = "C";
    options.workerThreads = 1;
    engine.emplace(options);
    engine->log().SetHandler([](const std::string&, const std::string&, Host::LogKind) {});
}

std::int32_t CountOf(std::span<const std::uint8_t> bytes) {
    return static_cast<std::int32_t>(
        static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
        static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QuietLog();
    const std::span<const std::uint8_t> bytes(data, size);
    std::optional<LcText> table;
    try {
        table.emplace(bytes, "fuzz");
    } catch (const Nodus::FormatException& e) {
        if (std::string(e.what()).empty()) Fault("a failure without a message");
        return 0;
    }
    if (size < 4 || table->Ids().size() != static_cast<std::size_t>(CountOf(bytes)))
        Fault("the index does not hold the count of ids");
    const std::string* empty = table->FindText(Nodus::GuidEx::Empty);
    if (empty == nullptr || !empty->empty()) Fault("the empty id is not the empty text");
    for (const Nodus::GuidEx& id : table->Ids()) {
        const std::string* text = table->FindText(id);
        if (table->FindText(id) != text) Fault("a second lookup answers differently");
        if (text == nullptr) {
            if (table->GetText(id) != "text by identifier " + id.ToString() + " not found")
                Fault("a missing text is not named");
            continue;
        }
        const std::u16string units = Nodus::Conversion::ToUtf16(*text);
        if (Nodus::Conversion::ToWellFormedUtf8(units) != *text) Fault("a text is not well-formed UTF-8");
        if (units.size() * 2 + 4 > size) Fault("a text is longer than the block");
    }
    return 0;
}
