/*
 * Stores the caption's text id, character size, colour and picture, and rebuilds the dependants
 * after each change. The setters share one pattern: the field is written first, so that the
 * rebuild reads the new value. No setter compares with the old value, so setting the same one
 * rebuilds again.
 */
#include "game/levelobjects/models/static/props/CaptionTableModel.h"

#include "game/common/FrameworkFieldTraits.h"
#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"
#include "host/render/Texture.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

void CaptionTableModel::SetCharacterSize(float size) {
    mCharacterSize = size;
    RebuildDependencies();
}

void CaptionTableModel::SetCharactersColor(const Host::Color& color) {
    mCharactersColor = color;
    RebuildDependencies();
}

void CaptionTableModel::SetGuid(const Nodus::GuidEx& guid) {
    mGuid = guid;
    RebuildDependencies();
}

void CaptionTableModel::SetBaseImage(Host::Texture* image) {
    mBaseImage = image;
    RebuildDependencies();
}

void CaptionTableModel::Declare(ClassTable& table) {
    // The table binds to the fields by member pointer, so a renamed member needs its entry changed
    // too.
    table.Class<CaptionTableModel, PropsModel>("CaptionTableModel")
        .Field("mGuid", &CaptionTableModel::mGuid)
        .Field("mCharacterSize", &CaptionTableModel::mCharacterSize)
        .Field("mCharactersColor", &CaptionTableModel::mCharactersColor)
        .Field("mBaseImage", &CaptionTableModel::mBaseImage);
}

} // namespace Assets::Scripts::LevelObjects::Models::Static
