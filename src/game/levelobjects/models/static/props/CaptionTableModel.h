/*
 * Joins the props base with three small interfaces, for the text id, the look of the characters
 * and the picture, so that a caller can work with one aspect alone. Getters read the fields
 * directly, while setters also rebuild the dependants.
 */
#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/static/props/ICaption.h"
#include "game/levelobjects/models/static/props/PropsModel.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

// A sign with a localised caption over a picture; every setter redraws its views.
class CaptionTableModel : public PropsModel, public ICaption, public IText, public ISprite {
public:
    // The fields are public, but a direct write does not rebuild anything; go through the setters
    // for that.
    Nodus::GuidEx mGuid;
    float mCharacterSize = 0.1f;
    Host::Color mCharactersColor = Host::Color::white();
    // Null until a picture is set, and GetBaseImage hands that null on.
    Host::Texture* mBaseImage = nullptr;

    float GetCharacterSize() const override { return mCharacterSize; }
    void SetCharacterSize(float size) override;
    Host::Color GetCharactersColor() const override { return mCharactersColor; }
    void SetCharactersColor(const Host::Color& color) override;
    Nodus::GuidEx GetGuid() const override { return mGuid; }
    void SetGuid(const Nodus::GuidEx& guid) override;
    Host::Texture* GetBaseImage() const override { return mBaseImage; }
    void SetBaseImage(Host::Texture* image) override;

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::LevelObjects::Models::Static
