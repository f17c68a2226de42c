#pragma once

#include "game/core/common/CycledShuffleList.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Assets::Scripts::Core::LevelsLogic {

// The varied replies of a script: per group of replies an endless shuffled cycle of their indices, so a
// repeated situation hears every reply once before any comes again, and never one twice in a row. A group
// is its name with its size: one name asked with two sizes keeps two cycles.
class AnswersList {
public:
    // The group's next reply index, 0 to size - 1; the first ask of a group makes its cycle. A size below 1
    // fails with ArgumentOutOfRangeException.
    std::int32_t GetNext(std::string_view group, std::int32_t size);

private:
    // In order of first use.
    std::vector<std::pair<std::string, CycledShuffleList>> mGroups;
};

} // namespace Assets::Scripts::Core::LevelsLogic
