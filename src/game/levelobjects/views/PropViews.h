#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/gameplay/ColorGroup.h"
#include "game/levelobjects/models/common/ISecondary.h"
#include "game/levelobjects/views/ILamp.h"
#include "host/core/Color.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "host/core/Vector3.h"

namespace Host {
class Light;
class Mesh;
class MeshFilter;
} // namespace Host

namespace Assets::Scripts::Effects {
class ColorSetter;
}

namespace Assets::Scripts::LevelObjects::Models::Common {
class PositionedModel;
}

namespace Assets::Scripts::LevelObjects::Models::Static {
class PhysicalLampModel;
class PropsCableConnectorModel;
class PropsCableModel;
class PropsLampModel;
class PropsModelColor;
enum class PropsCableCoreType : std::int32_t;
} // namespace Assets::Scripts::LevelObjects::Models::Static

namespace Assets::Scripts::LevelObjects::Views {

// The meshes of the three cable kinds; the single core for any other kind.
struct CableMeshes {
    Host::Mesh* Single = nullptr;
    Host::Mesh* Two = nullptr;
    Host::Mesh* Three = nullptr;

    Host::Mesh* For(Models::Static::PropsCableCoreType type) const;
};

class PropsCableView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    // Editor-set.
    Host::MeshFilter* MeshHolder = nullptr;
    Host::Mesh* SingleCoreType = nullptr;
    Host::Mesh* TwoCoreType = nullptr;
    Host::Mesh* ThreeCoreType = nullptr;
    Models::Static::PropsCableModel* CableModel = nullptr;
    Effects::ColorSetter* ColorPart = nullptr;

    void OnManagedEnable() override {}
    void OnManagedDisable() override {}
    void Rebuild() override;

    static void Declare(ClassTable& table);
};

// Over a device the connector stands out along its local X.
class PropsCableConnectorView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    // Editor-set.
    Host::Transform* ModelRoot = nullptr;
    float Offset = 0.2f;
    Host::MeshFilter* MeshHolder = nullptr;
    Host::Mesh* SingleCoreType = nullptr;
    Host::Mesh* TwoCoreType = nullptr;
    Host::Mesh* ThreeCoreType = nullptr;
    Models::Static::PropsCableConnectorModel* CableModel = nullptr;

    void OnManagedEnable() override {}
    void OnManagedDisable() override {}
    void Rebuild() override;

    static void Declare(ClassTable& table);
};

class PropsModelColorView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    // Editor-set.
    Models::Static::PropsModelColor* Model = nullptr;
    Effects::ColorSetter* ColorPart = nullptr;

    void OnManagedEnable() override {}
    void OnManagedDisable() override {}
    void Rebuild() override;

    static void Declare(ClassTable& table);
};

// The light takes the colour of its lamp group in the level's colour settings at the lamp's seed, and the
// halo that colour times HaloColorScale. A group the settings lack, or a level without them, leaves light
// and halo as they are, said once.
class PropsLampView : public Host::SceneComponent, public Models::Common::ISecondary, public ILamp {
public:
    // Editor-set.
    Host::Light* LampLight = nullptr;
    float HaloColorScale = 1.2f;
    Host::Transform* HaloTransform = nullptr;
    Effects::ColorSetter* HaloColor = nullptr;
    Models::Static::PropsLampModel* Model = nullptr;

    void OnManagedEnable() override {}
    void OnManagedDisable() override {}
    void Rebuild() override;

    Core::Gameplay::LampColorGroup GetColorGroup() const override;
    void SetColorGroup(Core::Gameplay::LampColorGroup group) override;

    static void Declare(ClassTable& table);

private:
    bool mMissingGroupLogged = false;
};

// The same for a lamp with a body: its glass takes the light's colour times LightWellColorScale.
class PhysicalLampView : public Host::SceneComponent, public Models::Common::ISecondary, public ILamp {
public:
    // Editor-set.
    Host::Light* LampLight = nullptr;
    Effects::ColorSetter* Lightwell = nullptr;
    float LightWellColorScale = 0.5f;
    Models::Static::PhysicalLampModel* Model = nullptr;

    void OnManagedEnable() override {}
    void OnManagedDisable() override {}
    void Rebuild() override;

    Core::Gameplay::LampColorGroup GetColorGroup() const override;
    void SetColorGroup(Core::Gameplay::LampColorGroup group) override;

    static void Declare(ClassTable& table);

private:
    bool mMissingGroupLogged = false;
};

// Turns its camera head toward the level's hero, at most AngleSpeed degrees a second on the scaled clock;
// it keeps still while the hero stays within ReactionAngle of where it last looked.
class SurveillanceCameraView : public Host::SceneComponent {
public:
    // Editor-set.
    Models::Common::PositionedModel* Model = nullptr;
    Host::Vector3 mViewPoint;
    Host::Transform* RotationRoot = nullptr;
    float AngleSpeed = 35.0f;
    // Radians.
    float ReactionAngle = 0.2617994f;

    // Degrees turned, and the scaled seconds of the frames in which it turned.
    float TurnedDegrees() const { return mTurnedDegrees; }
    float TurningTime() const { return mTurningTime; }

    static void Declare(ClassTable& table);

protected:
    void Update() override;

private:
    float mTurnedDegrees = 0.0f;
    float mTurningTime = 0.0f;
};

} // namespace Assets::Scripts::LevelObjects::Views
