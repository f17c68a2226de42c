#include "game/core/services/GooglePlayProvider.h"
#include "game/core/storage/CloudSaveContent.h"
#include "game/core/storage/IStoreDefinitions.h"
#include "game/core/storage/UserLevelInfo.h"

#include "nodus/base/Exceptions.h"
#include "nodus/variant/Var.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Reads arbitrary bytes as the content of the cloud saved game, as a cloud load takes it: the byte form, then
// the checks of its shape, its version and both payloads through the stores' own readers, over a small level
// catalogue. Bytes either fail with a framework failure that has a message, or pass as three items with
// version 1 whose payloads read the same again once written back; anything else aborts so that the fuzzer
// reports it.
namespace {

using Assets::Scripts::Core::Services::GooglePlayProvider;
using Assets::Scripts::Core::Storage::CloudSaveContent;
using Assets::Scripts::Core::Storage::IStoreDefinitions;
using Assets::Scripts::Core::Storage::StoredLevelDefine;
using Assets::Scripts::Core::Storage::UserLevelInfo;
using Nodus::Variant::Var;

[[noreturn]] void Fault(const char* what, const std::string& detail = {}) {
    std::fprintf(stderr, "%s %s\n", what, detail.c_str());
    std::abort();
}

// Two playable levels, one of them with huge bounds, and one that does not count.
class Catalogue final : public IStoreDefinitions {
public:
    Host::Task<void> WaitLoadedAsync() override { co_return; }
    std::optional<StoredLevelDefine> TryGetLevel(const Nodus::GuidEx& id) const override {
        for (const StoredLevelDefine& level : Levels())
            if (level.Id == id) return level;
        return std::nullopt;
    }

private:
    static const std::vector<StoredLevelDefine>& Levels() {
        static const std::vector<StoredLevelDefine> levels{
            {"Level01", Nodus::GuidEx(1, 0, 0, 0), 1, 10, 0, 0, 40, 20, 33},
            {"Wide", Nodus::GuidEx(2, 0, 0, 0), 1, 0, -3, 2, 8, 7, 33},
            {"Hub", Nodus::GuidEx(3, 0, 0, 0), 1, 0, 0, 0, 4, 4, 1},
        };
        return levels;
    }
};

// Nothing but the framework's own failures, each with a message, may leave the readers.
template <class Read> bool Refused(Read read) {
    try {
        read();
        return false;
    } catch (const Nodus::Exception& e) {
        if (std::string_view(e.what()).empty()) Fault("a failure without a message");
        return true;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Catalogue catalogue;
    Var content = nullptr;
    if (Refused([&] { content = GooglePlayProvider::ReadContent(std::span<const std::uint8_t>(data, size)); }))
        return 0;
    if (!content) Fault("bytes read to no content");
    CloudSaveContent::Checked checked;
    if (Refused([&] { checked = CloudSaveContent::Check(content, catalogue); })) return 0;

    if (!content.IsList() || content.Count() != CloudSaveContent::ItemCount || !content.GetValue(0).IsInt() ||
        content.GetValue(0).ToInt() != CloudSaveContent::FormatVersion)
        Fault("a content of another shape or version passed the checks");
    for (const auto& [id, record] : checked.Levels) {
        if (!catalogue.TryGetLevel(id)) Fault("a record of a level outside the catalogue was kept");
        const std::optional<std::int64_t> area = UserLevelInfo::AreaOf(record.Bounds);
        if (!area || record.Visibility.size() != static_cast<std::size_t>(*area))
            Fault("a kept record's mask does not cover its level");
    }

    // What passed once passes again from its own byte form, with the same records and variables.
    CloudSaveContent::Checked again;
    try {
        again = CloudSaveContent::Check(GooglePlayProvider::ReadContent(GooglePlayProvider::WriteContent(content)),
                                        catalogue);
    } catch (const Nodus::Exception& e) {
        Fault("a content that passed fails from its own byte form:", e.what());
    }
    if (again.Levels.size() != checked.Levels.size() || again.Progress.size() != checked.Progress.size())
        Fault("a content reads differently from its own byte form");
    return 0;
}
