/*
 * Registers the level list's label component with the class table, tying its three pointers to
 * field names. It has no behaviour of its own: the level panel writes through the pointers of each
 * copy, testing them for null first.
 */
#include "game/devtools/panels/UIDeveloperLevelSelectionPanel_Label.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

namespace Assets::Scripts::DevTools {

void UIDeveloperLevelSelectionPanel_Label::Declare(ClassTable& table) {
    table.Class<UIDeveloperLevelSelectionPanel_Label>("UIDeveloperLevelSelectionPanel_Label")
        .Field("Transform", &UIDeveloperLevelSelectionPanel_Label::Transform)
        .Field("BackgroundImg", &UIDeveloperLevelSelectionPanel_Label::BackgroundImg)
        .Field("LabelTxt", &UIDeveloperLevelSelectionPanel_Label::LabelTxt);
}

} // namespace Assets::Scripts::DevTools
