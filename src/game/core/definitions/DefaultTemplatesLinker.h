#pragma once

#include "game/core/definitions/StaticLinkerInstance.h"
#include "game/core/storage/IStoreDefinitions.h"
#include "host/core/Fwd.h"
#include "nodus/base/GuidEx.h"

#include <optional>
#include <string_view>
#include "game/common/classes/ClassTableFwd.h"

namespace Assets::Scripts::Core {

class CodeChipsItemsDefines;
class LevelsDefines;
class RepairDefines;

// The definitions asset that start-up loads first: the level, code card and repair catalogues and the
// settings assets of the music, the render warm-up and the colour groups. Each is a reference to an asset
// of its own and may be unset; the music, warm-up and colour settings are held as plain assets.
class DefaultTemplatesLinker : public StaticLinkerInstance<DefaultTemplatesLinker>,
                               public Storage::IStoreDefinitions {
public:
    static constexpr std::string_view ClassName = "DefaultTemplatesLinker";

    Core::LevelsDefines* LevelsDefines = nullptr;
    Core::CodeChipsItemsDefines* CodeChipsItemsDefines = nullptr;
    Core::RepairDefines* RepairDefines = nullptr;
    Host::Asset* BackgroundMusicPlaylists = nullptr;
    Host::Asset* NoFreezeSystem = nullptr;
    Host::Asset* MiscColorsSettings = nullptr;

    // Finishes once this asset's load has finished, failing as it did; an instance loaded without a task
    // (Initialize) counts as finished.
    Host::Task<void> WaitLoadedAsync() override;
    std::optional<Storage::StoredLevelDefine> TryGetLevel(const Nodus::GuidEx& id) const override;

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core
