/*
 * Searches the level list by id or by scene name and registers that list as a field of the asset.
 * Each Get relies on its TryGet and turns a null result into an exception.
 */
#include "game/core/definitions/LevelsDefines.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"
#include "nodus/base/Exceptions.h"

#include <string>

namespace Assets::Scripts::Core {

const LevelDefineDesc* LevelsDefines::TryGet(const Nodus::GuidEx& id) const {
    // Refused before the search, so even an entry stored with the Empty id is not returned.
    if (id == Nodus::GuidEx::Empty) return nullptr;
    // Iterates by reference because the address of the element itself is returned; it stays valid
    // only while Levels is neither changed nor destroyed.
    for (const LevelDefineDesc& level : Levels)
        if (level.Id == id) return &level;
    return nullptr;
}

const LevelDefineDesc& LevelsDefines::Get(const Nodus::GuidEx& id) const {
    const LevelDefineDesc* level = TryGet(id);
    if (!level) throw Nodus::Exception("Id not found: " + id.ToString() + ".");
    return *level;
}

const LevelDefineDesc* LevelsDefines::TryGet(std::string_view sceneName) const {
    for (const LevelDefineDesc& level : Levels)
        if (level.Name == sceneName) return &level;
    return nullptr;
}

const LevelDefineDesc& LevelsDefines::Get(std::string_view sceneName) const {
    const LevelDefineDesc* level = TryGet(sceneName);
    if (!level) throw Nodus::Exception("Scene not found: " + std::string(sceneName) + ".");
    return *level;
}

void LevelsDefines::Declare(ClassTable& table) {
    table.Class<LevelsDefines>(std::string(ClassName)).Field("Levels", &LevelsDefines::Levels);
}

} // namespace Assets::Scripts::Core
