/*
 * Builds class-table entries through one template per kind of guide, so that classes with the same
 * members share one list. Each template enters the class under the given name with PositionedModel
 * as its base, then chains its fields and port handlers. A guide class must have members of
 * exactly the names used, or the template does not compile for it.
 */
#pragma once

#include "game/common/classes/ClassTable.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "game/levelobjects/models/static/guides/Guides.h"
#include "host/content/ClassTableFields.h"

// The class-table entries of the guide kinds, shared by their platform and saw guides.
namespace Assets::Scripts::LevelObjects::Models::Static::GuideTable {

// For guides that add no fields or ports of their own to the table.
template <class Guide> void Plain(ClassTable& table, const char* name) {
    table.Class<Guide, Common::PositionedModel>(name);
}

// Adds a port and a label as fields, but no handler.
template <class Guide> void Terminating(ClassTable& table, const char* name) {
    table.Class<Guide, Common::PositionedModel>(name)
        .Field("ChangeOfDirectionPort", &Guide::ChangeOfDirectionPort)
        .Field("mLabel", &Guide::mLabel);
}

// Both ports appear twice: as a field for the port pointer, and as a handler entry for the method
// that answers its signal.
template <class Guide> void Trap(ClassTable& table, const char* name) {
    table.Class<Guide, Common::PositionedModel>(name)
        .Field("ClosePort", &Guide::ClosePort)
        .Field("OpenPort", &Guide::OpenPort)
        .Port("OnHighClosePort", &Guide::OnHighClosePort)
        .Port("OnHighOpenPort", &Guide::OnHighOpenPort);
}

// Eleven fields and eleven handlers, in the same order. The last two fields have no "Port" at the
// end of their names while their handlers do, so a handler's name cannot be formed from the
// field's by adding "OnHigh" alone. A port added to the guide needs a line in both halves.
template <class Guide> void Cruciform(ClassTable& table, const char* name) {
    table.Class<Guide, Common::PositionedModel>(name)
        .Field("DefaultConnectionPort", &Guide::DefaultConnectionPort)
        .Field("EndFromRightPort", &Guide::EndFromRightPort)
        .Field("EndFromTopPort", &Guide::EndFromTopPort)
        .Field("EndFromLeftPort", &Guide::EndFromLeftPort)
        .Field("EndFromBottomPort", &Guide::EndFromBottomPort)
        .Field("RightAndTopConnectionPort", &Guide::RightAndTopConnectionPort)
        .Field("TopAndLeftConnectionPort", &Guide::TopAndLeftConnectionPort)
        .Field("LeftAndBottomConnectionPort", &Guide::LeftAndBottomConnectionPort)
        .Field("BottomAndRightConnectionPort", &Guide::BottomAndRightConnectionPort)
        .Field("BlockSwitching", &Guide::BlockSwitching)
        .Field("UnlockSwitching", &Guide::UnlockSwitching)
        .Port("OnHighDefaultConnectionPort", &Guide::OnHighDefaultConnectionPort)
        .Port("OnHighEndFromRightPort", &Guide::OnHighEndFromRightPort)
        .Port("OnHighEndFromTopPort", &Guide::OnHighEndFromTopPort)
        .Port("OnHighEndFromLeftPort", &Guide::OnHighEndFromLeftPort)
        .Port("OnHighEndFromBottomPort", &Guide::OnHighEndFromBottomPort)
        .Port("OnHighRightAndTopConnectionPort", &Guide::OnHighRightAndTopConnectionPort)
        .Port("OnHighTopAndLeftConnectionPort", &Guide::OnHighTopAndLeftConnectionPort)
        .Port("OnHighLeftAndBottomConnectionPort", &Guide::OnHighLeftAndBottomConnectionPort)
        .Port("OnHighBottomAndRightConnectionPort", &Guide::OnHighBottomAndRightConnectionPort)
        .Port("OnHighBlockSwitchingPort", &Guide::OnHighBlockSwitchingPort)
        .Port("OnHighUnlockSwitchingPort", &Guide::OnHighUnlockSwitchingPort);
}

} // namespace Assets::Scripts::LevelObjects::Models::Static::GuideTable
