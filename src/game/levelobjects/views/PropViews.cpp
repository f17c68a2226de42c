/*
 * Carries the state of prop models into the scene: cable meshes and tints, the connector's offset,
 * lamp light and glow, and the turning of a camera head. The cable, colour and lamp views do this
 * in Rebuild, which reads the model afresh and overwrites the scene parts, so it can be run again
 * after the model changes. Both lamp views go through FindLampGroup and then LightLamp, so they
 * differ just in the glowing part and its scale. The camera view works per frame in Update instead
 * and carries its last view point from one frame to the next.
 */
#include "game/levelobjects/views/PropViews.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/definitions/DefaultTemplatesLinker.h"
#include "game/core/gameplay/Level.h"
#include "game/core/gameplay/MiscColorsSettings.h"
#include "game/effects/materials/ColorSetter.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "game/levelobjects/models/static/lamps/PhysicalLampModels.h"
#include "game/levelobjects/models/static/lamps/PropsLampModel.h"
#include "game/levelobjects/models/static/props/PropsCableModels.h"
#include "game/levelobjects/models/static/props/PropsModelColor.h"
#include "game/levelobjects/views/ViewParts.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Engine.h"
#include "host/core/Quaternion.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/platform/Logger.h"
#include "host/render/Light.h"
#include "host/render/Mesh.h"
#include "host/render/MeshFilter.h"
#include "host/time/Time.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Assets::Scripts::LevelObjects::Views {

using Core::Gameplay::LampColorGroup;
using Models::Static::PropsCableConnectorOffsetType;
using Models::Static::PropsCableCoreType;

namespace PropViews {

// The lamp group of the model's level colour settings; none when the level, its settings or the group is
// missing, which is said once per view.
const Core::Gameplay::LampGroup* FindLampGroup(const Models::Common::Model& model, LampColorGroup group,
                                               bool& missingLogged) {
    const Core::Gameplay::Level* level = model.Level();
    const Core::DefaultTemplatesLinker* definitions = level != nullptr ? level->Services().Definitions : nullptr;
    // The definitions hold the settings under a more general type. An object of another class
    // casts to null here and is then handled like missing settings.
    const auto* settings = definitions != nullptr
                               ? dynamic_cast<const Core::Gameplay::MiscColorsSettings*>(definitions->MiscColorsSettings)
                               : nullptr;
    const Core::Gameplay::LampGroup* found = settings != nullptr ? settings->FindLampGroup(group) : nullptr;
    // The flag belongs to the calling view and is not cleared here, so after one failed lookup a
    // later failure for a different group stays silent too.
    if (found == nullptr && !missingLogged) {
        std::string message = "The lamp '";
        message.append(model.sceneObject().name())
            .append(settings != nullptr ? "' has no lamp group " : "' finds no colour settings for its group ")
            .append(std::to_string(static_cast<int>(group)))
            .append(": its light stays as it is.");
        Host::LogWarning(message);
        missingLogged = true;
    }
    return found;
}

// Takes one colour for both parts, so light and glow cannot drift apart. The scale touches the
// glow alone and the group's intensity the light alone. With a scale of 1.2 a red of 0.5 becomes
// 0.6 and an alpha of 1 becomes 1.2; nothing is clamped here. Either part may be null and is then
// skipped.
void LightLamp(const Core::Gameplay::LampGroup& group, float seed, Host::Light* light, Effects::ColorSetter* glow,
               float glowScale) {
    const Host::Color color = group.GetColor(seed);
    if (light != nullptr) {
        light->color = color;
        light->intensity = group.Intensity;
    }
    // All four channels alike.
    if (glow != nullptr)
        glow->SetValue({color.r * glowScale, color.g * glowScale, color.b * glowScale, color.a * glowScale});
}

} // namespace PropViews

// Hands back the field as it stands, so a kind whose mesh was not set yields null, and the callers
// assign that null to the mesh holder.
Host::Mesh* CableMeshes::For(PropsCableCoreType type) const {
    switch (type) {
    case PropsCableCoreType::Three: return Three;
    case PropsCableCoreType::Two: return Two;
    default: return Single;
    }
}

void PropsCableView::Rebuild() {
    if (CableModel == nullptr) return;
    ViewParts::Tint(ColorPart, CableModel->mColorGroup);
    if (MeshHolder != nullptr)
        MeshHolder->sharedMesh = CableMeshes{SingleCoreType, TwoCoreType, ThreeCoreType}.For(CableModel->mCoreType);
}

// The table learns of a field through its entry here, so a new editor-set field needs one as well.
void PropsCableView::Declare(ClassTable& table) {
    table.Class<PropsCableView>("PropsCableView")
        .Field("MeshHolder", &PropsCableView::MeshHolder)
        .Field("SingleCoreType", &PropsCableView::SingleCoreType)
        .Field("TwoCoreType", &PropsCableView::TwoCoreType)
        .Field("ThreeCoreType", &PropsCableView::ThreeCoreType)
        .Field("CableModel", &PropsCableView::CableModel)
        .Field("ColorPart", &PropsCableView::ColorPart);
}

void PropsCableConnectorView::Rebuild() {
    if (CableModel == nullptr) return;
    // Both cases write the position, so a connector that stops being Over returns to zero. With
    // the default Offset of 0.2 the root goes to (0.2, 0, 0). A local position authored on
    // ModelRoot does not survive a rebuild.
    if (ModelRoot != nullptr)
        ModelRoot->SetLocalPosition(CableModel->mOffsetType == PropsCableConnectorOffsetType::Over
                                        ? Host::Vector3(Offset, 0.0f, 0.0f)
                                        : Host::Vector3::zero());
    if (MeshHolder != nullptr)
        MeshHolder->sharedMesh = CableMeshes{SingleCoreType, TwoCoreType, ThreeCoreType}.For(CableModel->mCoreType);
}

void PropsCableConnectorView::Declare(ClassTable& table) {
    table.Class<PropsCableConnectorView>("PropsCableConnectorView")
        .Field("ModelRoot", &PropsCableConnectorView::ModelRoot)
        .Field("Offset", &PropsCableConnectorView::Offset)
        .Field("MeshHolder", &PropsCableConnectorView::MeshHolder)
        .Field("SingleCoreType", &PropsCableConnectorView::SingleCoreType)
        .Field("TwoCoreType", &PropsCableConnectorView::TwoCoreType)
        .Field("ThreeCoreType", &PropsCableConnectorView::ThreeCoreType)
        .Field("CableModel", &PropsCableConnectorView::CableModel);
}

void PropsModelColorView::Rebuild() {
    if (Model != nullptr) ViewParts::Tint(ColorPart, Model->GetColorGroup());
}

void PropsModelColorView::Declare(ClassTable& table) {
    table.Class<PropsModelColorView>("PropsModelColorView")
        .Field("Model", &PropsModelColorView::Model)
        .Field("ColorPart", &PropsModelColorView::ColorPart);
}

void PropsLampView::Rebuild() {
    if (Model == nullptr) return;
    if (const auto* group = PropViews::FindLampGroup(*Model, Model->GetColorGroup(), mMissingGroupLogged))
        PropViews::LightLamp(*group, Model->ColorSeed(), LampLight, HaloColor, HaloColorScale);
}

LampColorGroup PropsLampView::GetColorGroup() const {
    // A lamp without a model reports White, so callers of the ILamp interface get a valid group in
    // that case too.
    return Model != nullptr ? Model->GetColorGroup() : LampColorGroup::White;
}

void PropsLampView::SetColorGroup(LampColorGroup group) {
    // Changes the model alone. The light and halo are recoloured in Rebuild, not here.
    if (Model != nullptr) Model->SetColorGroup(group);
}

void PropsLampView::Declare(ClassTable& table) {
    table.Class<PropsLampView>("PropsLampView")
        .Field("LampLight", &PropsLampView::LampLight)
        .Field("HaloColorScale", &PropsLampView::HaloColorScale)
        .Field("HaloTransform", &PropsLampView::HaloTransform)
        .Field("HaloColor", &PropsLampView::HaloColor)
        .Field("Model", &PropsLampView::Model);
}

void PhysicalLampView::Rebuild() {
    if (Model == nullptr) return;
    // A failed lookup returns null and skips LightLamp, which takes the group by reference and
    // needs a real one.
    if (const auto* group = PropViews::FindLampGroup(*Model, Model->GetColorGroup(), mMissingGroupLogged))
        PropViews::LightLamp(*group, Model->ColorSeed(), LampLight, Lightwell, LightWellColorScale);
}

LampColorGroup PhysicalLampView::GetColorGroup() const {
    return Model != nullptr ? Model->GetColorGroup() : LampColorGroup::White;
}

void PhysicalLampView::SetColorGroup(LampColorGroup group) {
    if (Model != nullptr) Model->SetColorGroup(group);
}

void PhysicalLampView::Declare(ClassTable& table) {
    table.Class<PhysicalLampView>("PhysicalLampView")
        .Field("LampLight", &PhysicalLampView::LampLight)
        .Field("Lightwell", &PhysicalLampView::Lightwell)
        .Field("LightWellColorScale", &PhysicalLampView::LightWellColorScale)
        .Field("Model", &PhysicalLampView::Model);
}

void SurveillanceCameraView::Update() {
    if (RotationRoot == nullptr) return;
    // Model, level and hero may each be absent. The target is then the world origin, and the head
    // turns toward it by the same rules as toward a hero.
    const Core::Gameplay::Level* level = Model != nullptr ? Model->Level() : nullptr;
    const Models::HeroMisc::HeroModel* hero = level != nullptr ? level->Hero() : nullptr;
    const Host::Vector3 target = hero != nullptr ? hero->transform().position() : Host::Vector3::zero();
    const Host::Vector3 p = RotationRoot->position();
    // normalized() gives zero for a vector shorter than 0.00001.
    const Host::Vector3 u = (mViewPoint - p).normalized();
    const Host::Vector3 v = (target - p).normalized();
    // Two unit vectors may still have a product a rounding past 1, whose arc cosine is no number.
    const float angle = std::acos(std::clamp(Host::Vector3::Dot(u, v), -1.0f, 1.0f));
    Host::Vector3 look = u;
    // ReactionAngle is 15 degrees by default. A hero 10 degrees off the remembered point leaves
    // the head aimed at that old point; at 20 degrees the point jumps to the hero and becomes the
    // new centre of the tolerance. A view point lying on the pivot gives a zero u, a product of 0
    // and so an angle of 90 degrees, which also picks the hero at the default setting.
    if (angle > ReactionAngle) {
        mViewPoint = target;
        look = v;
    }
    const Host::Quaternion wanted = Host::Quaternion::LookRotation(look);
    const Host::Quaternion present = RotationRoot->rotation();
    // A quaternion and its negative are the same rotation, hence the absolute value. The product
    // is the cosine of half the angle between the two, so the head counts as arrived within about
    // 0.16 degrees, and the totals below stop growing.
    if (std::fabs(Host::Quaternion::Dot(present.normalized(), wanted.normalized())) > 0.999999f) return;
    const float dt = Host::Engine::Current().time().deltaTime();
    // At 35 degrees a second a frame of 0.02 s allows 0.7 degrees. RotateTowards stops at the
    // wanted rotation, so the last step may be shorter.
    const Host::Quaternion turned = Host::Quaternion::RotateTowards(present, wanted, AngleSpeed * dt);
    // Measures the turn really made, not the allowed one. The time below still grows by the whole
    // frame, so degrees over time can come out a little under AngleSpeed.
    mTurnedDegrees += Host::Quaternion::Angle(present, turned);
    mTurningTime += dt;
    RotationRoot->SetRotation(turned);
}

// mViewPoint is listed too, so the point the camera first looks at can be authored.
void SurveillanceCameraView::Declare(ClassTable& table) {
    table.Class<SurveillanceCameraView>("SurveillanceCameraView")
        .Field("Model", &SurveillanceCameraView::Model)
        .Field("mViewPoint", &SurveillanceCameraView::mViewPoint)
        .Field("RotationRoot", &SurveillanceCameraView::RotationRoot)
        .Field("AngleSpeed", &SurveillanceCameraView::AngleSpeed)
        .Field("ReactionAngle", &SurveillanceCameraView::ReactionAngle);
}

} // namespace Assets::Scripts::LevelObjects::Views
