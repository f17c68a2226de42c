/*
 * Keeps one shuffled cycle per name and size, found by a linear search and made on first use.
 */
#include "game/core/levelslogic/AnswersList.h"

#include "nodus/base/Exceptions.h"

namespace Assets::Scripts::Core::LevelsLogic {

std::int32_t AnswersList::GetNext(std::string_view group, std::int32_t size) {
    if (size < 1)
        throw Nodus::ArgumentOutOfRangeException("The answer group " + std::string(group) +
                                                 " needs at least one answer.");
    // Asking "a" with size 3 and then 4 skips the first entry and adds a second.
    for (auto& [name, answers] : mGroups)
        if (name == group && answers.Count() == size) return answers.GetNext();
    return mGroups.emplace_back(std::string(group), CycledShuffleList(size)).second.GetNext();
}

} // namespace Assets::Scripts::Core::LevelsLogic
