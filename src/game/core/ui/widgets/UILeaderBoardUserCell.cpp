/*
 * Registers the row and its three text references with the class table. The registered names are
 * separate strings, so renaming a member does not change the name it is registered under.
 */
#include "game/core/ui/widgets/UILeaderBoardUserCell.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"
#include "host/core/SceneObject.h"
#include "host/ui/Text.h"

namespace Assets::Scripts::Core::UI {

void UILeaderBoardUserCell::Declare(ClassTable& table) {
    table.Class<UILeaderBoardUserCell>("UILeaderBoardUserCell")
        .Field("UserPosition", &UILeaderBoardUserCell::UserPosition)
        .Field("UserNameLabel", &UILeaderBoardUserCell::UserNameLabel)
        .Field("UserScoreLabel", &UILeaderBoardUserCell::UserScoreLabel);
}

} // namespace Assets::Scripts::Core::UI
