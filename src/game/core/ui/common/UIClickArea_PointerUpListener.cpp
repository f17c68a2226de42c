/*
 * Maintains a plain list of button pointers, where adding does not check for duplicates.
 */
#include "game/core/ui/common/UIClickArea_PointerUpListener.h"

#include "game/common/classes/ClassTable.h"

#include <algorithm>

namespace Assets::Scripts::Core::UI {

void UIClickArea_PointerUpListener::RemoveListener(UIScreenInputButton* button) {
    const auto at = std::find(mListeners.begin(), mListeners.end(), button);
    // A button that was never added is ignored; a button added twice stays listed once.
    if (at != mListeners.end()) mListeners.erase(at);
}

void UIClickArea_PointerUpListener::Declare(ClassTable& table) {
    table.Class<UIClickArea_PointerUpListener>("UIClickArea_PointerUpListener");
}

} // namespace Assets::Scripts::Core::UI
