/*
 * Gives start-up a way to wait for the linked definitions and turns a level definition into the
 * form storage uses. Waiting covers both a load already in progress and one that was never
 * started. The level lookup goes through the linked catalogue and reports a missing link and an
 * unknown id alike, as no value.
 */
#include "game/core/definitions/DefaultTemplatesLinker.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/definitions/CodeChipsItemsDefines.h"
#include "game/core/definitions/LevelsDefines.h"
#include "game/core/definitions/RepairDefines.h"
#include "host/content/ClassTableFields.h"

#include <exception>
#include <string>

namespace Assets::Scripts::Core {

Host::Task<void> DefaultTemplatesLinker::WaitLoadedAsync() {
    Host::Task<void>& load = GetInitializeTask();
    // With no load task to wait for, Instance() is called directly and the coroutine ends.
    if (!load.valid()) {
        Instance();
        co_return;
    }
    // The load may be awaited by start-up as well, and a task takes one awaiter at a time.
    while (!load.IsCompleted()) co_await Host::Task<>::Yield();
    // Polling does not pass on a failure by itself, so the load's exception is rethrown for this
    // waiter.
    if (load.IsFaulted()) std::rethrow_exception(load.exception());
}

std::optional<Storage::StoredLevelDefine> DefaultTemplatesLinker::TryGetLevel(const Nodus::GuidEx& id) const {
    if (!LevelsDefines) return std::nullopt;
    const LevelDefineDesc* level = LevelsDefines->TryGet(id);
    if (!level) return std::nullopt;
    // Filled field by field, with the bounds rectangle flattened into four members and the type
    // stored as an unsigned number.
    Storage::StoredLevelDefine stored;
    stored.Name = level->Name;
    stored.Id = level->Id;
    stored.Version = level->Version;
    stored.AvailableLoot = level->AvailableLoot;
    stored.X = level->Bounds.x;
    stored.Y = level->Bounds.y;
    stored.Width = level->Bounds.width;
    stored.Height = level->Bounds.height;
    stored.Type = static_cast<std::uint32_t>(level->Type);
    return stored;
}

void DefaultTemplatesLinker::Declare(ClassTable& table) {
    // The names given here are separate strings, so renaming a member does not change the
    // registered name.
    table.Class<DefaultTemplatesLinker>(std::string(ClassName))
        .Field("LevelsDefines", &DefaultTemplatesLinker::LevelsDefines)
        .Field("CodeChipsItemsDefines", &DefaultTemplatesLinker::CodeChipsItemsDefines)
        .Field("RepairDefines", &DefaultTemplatesLinker::RepairDefines)
        .Field("BackgroundMusicPlaylists", &DefaultTemplatesLinker::BackgroundMusicPlaylists)
        .Field("NoFreezeSystem", &DefaultTemplatesLinker::NoFreezeSystem)
        .Field("MiscColorsSettings", &DefaultTemplatesLinker::MiscColorsSettings);
}

} // namespace Assets::Scripts::Core
