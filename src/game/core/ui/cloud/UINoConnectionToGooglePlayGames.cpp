/*
 * Declares the dialog on UIMessageChoicePanel under its class name, adding no fields to the base's
 * button.
 */
#include "game/core/ui/cloud/UINoConnectionToGooglePlayGames.h"

#include "game/common/classes/ClassTable.h"

namespace Assets::Scripts::Core::UI {

void UINoConnectionToGooglePlayGames::Declare(ClassTable& table) {
    table.Class<UINoConnectionToGooglePlayGames, UIMessageChoicePanel>("UINoConnectionToGooglePlayGames");
}

} // namespace Assets::Scripts::Core::UI
