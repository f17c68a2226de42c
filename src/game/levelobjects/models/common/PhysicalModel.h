#pragma once

#include "game/levelobjects/models/common/PositionedModel.h"
#include "nodus/base/Event.h"
#include "nodus/physics/PxFwd.h"
#include "nodus/physics/PxLayer.h"

namespace Assets::Scripts::LevelObjects::Models::Common {

// A positioned object with one body in the level's physics scene, held from enable (or from
// ManualCreateBody when creation is delayed) to disable; position and orientation follow the body.
class PhysicalModel : public PositionedModel {
public:
    Nodus::Event<PhysicalModel*> OnBodyCreated;
    Nodus::Event<PhysicalModel*> OnBodyBoundsChanged;

    Nodus::Physics::PxBody* Body() const { return mBody; }
    bool BodyManualDestroyed() const { return mBodyManualDestroyed; }
    bool ManualControl() const { return mManualControl; }
    void SetManualControl(bool value) { mManualControl = value; }
    bool DelayedBodyCreation() const { return mDelayedBodyCreation; }

    // The body's values while there is a body, else the scene object's; setting moves both.
    Nodus::Vector2f Position() const override;
    void SetPosition(const Nodus::Vector2f& position) override;
    Nodus::Orientation2 Orientation() const override;
    void SetOrientation(const Nodus::Orientation2& orientation) override;
    // The positioned part, then the delayed-body flag when the data offers one.
    void Initialization(InitializationData& data) override;

    // The body's position copied to the scene object, for the per-step work after the physics step.
    virtual void UpdatePosition();
    void UpdateOrientation();

    void ManualCreateBody();
    void ManualDestroyBody();
    // Requires a body.
    void SetLocalBounds(const Nodus::Bounds2f& bounds);

    void OnManagedEnable() override;
    // Destroys the body and leaves both lists.
    void OnManagedDisable() override;

    static void Declare(ClassTable& table);

protected:
    // The body's kind and rank bits; none in the base.
    virtual Nodus::Physics::PxLayer Layer() const;
    // Makes the body when there is none.
    virtual void CreateBody();
    virtual void DestroyBody();

    Nodus::Physics::PxBody* mBody = nullptr;
    bool mDelayedBodyCreation = false;

private:
    bool mBodyManualDestroyed = false;
    bool mManualControl = false;
};

} // namespace Assets::Scripts::LevelObjects::Models::Common
