#pragma once

#include "game/levelobjects/models/common/IPositioned.h"
#include "game/levelobjects/models/common/Model.h"
#include "game/utils/UtilsFwd.h"

namespace Assets::Scripts::LevelObjects::Models::Common {

// A level object with a place: its position and depth are the scene object's world position, its orientation
// the scene object's rotation, and its local box the editor-set Rect.
class PositionedModel : public Model, public virtual IPositioned {
public:
    // The object's local box, relative to the object.
    Utils::BoundsRect* Rect = nullptr;

    Nodus::Vector2f GetInitialPosition() const override { return mInitialPosition; }
    Nodus::Vector2f Position() const override;
    // x and y of the world position; the depth stays.
    void SetPosition(const Nodus::Vector2f& position) override;
    float Depth() const override;
    void SetDepth(float depth) override;
    Nodus::Orientation2 Orientation() const override;
    void SetOrientation(const Nodus::Orientation2& orientation) override;
    // Registers with the data's level, then applies what the data offers: a position, an orientation, a
    // quarter turn without flip, a flip at quarter turn 0; later ones overwrite earlier ones.
    virtual void Initialization(InitializationData& data);

    // Rect's box; NullReferenceException without a Rect.
    Nodus::Bounds2f LocalBounds() const final;
    // The local box turned by the orientation and moved to the position.
    Nodus::Bounds2f Bounds() const final;

    void OnManagedEnable() override;
    void Binding() override;

    static void Declare(ClassTable& table);

protected:
    Nodus::Vector2f mInitialPosition;
};

} // namespace Assets::Scripts::LevelObjects::Models::Common
