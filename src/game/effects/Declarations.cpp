/*
 * Puts the effect classes into the class table, so that they and their fields can be known by
 * name. The one function passes the same table to the static Declare of each listed class in turn;
 * such a Declare, as CameraShakeSource's does, opens an entry under a string name and adds the
 * fields by name and member pointer. The list says nothing about fields, and a class's own code
 * does not put it on the list, so the two are kept in step by hand.
 */
#include "game/core/GameClasses.h"

#include "game/effects/AnimationEventListener.h"
#include "game/effects/AudioSourceExtended.h"
#include "game/effects/AudioSourceExtendedPlayStart.h"
#include "game/effects/AudioSourcePreset.h"
#include "game/effects/AudioSourcePresetSetter.h"
#include "game/effects/BlinkEffect.h"
#include "game/effects/BlockSetEffect.h"
#include "game/effects/BubbleSpeakEffect.h"
#include "game/effects/CameraShakeReceiver.h"
#include "game/effects/CameraShakeSource.h"
#include "game/effects/CommonMaterialPropertyBlock.h"
#include "game/effects/ComponentWithColorGroup.h"
#include "game/effects/DestructionCompanions.h"
#include "game/effects/DestructionEffects.h"
#include "game/effects/SplittingOfMatterEffect.h"
#include "game/effects/HeatingEffect.h"
#include "game/effects/LandingParticlesEffect.h"
#include "game/effects/LightmapSettingsCopy.h"
#include "game/effects/LevelPostProcessor.h"
#include "game/effects/SceneUtilities.h"
#include "game/effects/SceneAnimations.h"
#include "game/effects/FlameEffects.h"
#include "game/effects/HeroEyes.h"
#include "game/effects/ObjectCreationEffect.h"
#include "game/effects/PressureDestructionEffect.h"
#include "game/effects/RoboSignalEffect.h"
#include "game/effects/RotateEffect.h"
#include "game/effects/ShadowEffect.h"
#include "game/effects/SmallEffects.h"
#include "game/effects/SoundPlaylist.h"
#include "game/effects/StretchEffects.h"
#include "game/effects/TakeCollectableEffect.h"
#include "game/effects/TemplateAssociationsManager.h"
#include "game/effects/TeslaLightingEffect.h"
#include "game/effects/VisibleListener.h"
#include "game/effects/props/RoboSignalRetranslator.h"
#include "game/effects/lighting/BakeLight.h"
#include "game/effects/lighting/FakeLightManager.h"
#include "game/effects/screen/CameraDarknessEffect.h"
#include "game/effects/screen/ScreenDistortion.h"
#include "game/effects/surface/Boil.h"
#include "game/effects/surface/Waves.h"
#include "game/effects/materials/ColorSetter.h"
#include "game/effects/materials/FloatSetter.h"
#include "game/effects/materials/FloatSetterWithSmooth.h"
#include "game/effects/materials/SetterControllers.h"
#include "game/effects/materials/SimpleMaterialUpdater.h"
#include "game/effects/materials/Texture2DSetter.h"
#include "game/effects/materials/UnscaledTimeSetter.h"
#include "game/effects/materials/ValueSetter.h"
#include "game/effects/materials/Vector4Setter.h"

namespace Assets::Scripts {

// Fields are registered in a class's own Declare because a static member may take pointers to
// private members, such as mColorGroup, which this free function could not. A class that inherits
// a Declare and has none of its own would still compile here, but would register its base instead,
// so a derived class needs its own.
void DeclareEffects(ClassTable& table) {
    Effects::PressureDestructionEffect::Declare(table);
    Effects::CameraDarknessEffect::Declare(table);
    // Distance, Amount, Duration and Attenuation can be set through the table; the transform to
    // follow is not a field and comes from a ManagedEnable call.
    Effects::CameraShakeSource::Declare(table);
    // Owner is the one field registered. Joining a game is not part of the declared data: until
    // Join is called the receiver is on no list and hears no source.
    Effects::CameraShakeReceiver::Declare(table);
    Effects::FakeLightManager::Declare(table);
    Effects::FakeLightAgent::Declare(table);
    Effects::BakeLight::Declare(table);
    Effects::BakeLightDirection::Declare(table);
    Effects::LightingSettingsHolder::Declare(table);
    Effects::ConeMap::Declare(table);
    Effects::Boil::Declare(table);
    Effects::ExplosionPostEffect::Declare(table);
    Effects::PostEffect_BlackHole::Declare(table);
    Effects::GetBlurScreen::Declare(table);
    Effects::Waves::Declare(table);
    Effects::PressureDestructionEffectView::Declare(table);
    Effects::AudioSourceExtended::Declare(table);
    Effects::AudioSourceExtendedPlayStart::Declare(table);
    Effects::AudioSourcePreset::Declare(table);
    Effects::AudioSourcePresetSetter::Declare(table);
    Effects::SoundPlaylist::Declare(table);
    Effects::ShadowEffect::Declare(table);
    Effects::VisibleListener::Declare(table);
    Effects::RotateEffect::Declare(table);
    Effects::TakeCollectableEffect::Declare(table);
    Effects::BubbleSpeakEffect::Declare(table);
    Effects::LevelPostProcessor::Declare(table);
    Effects::AutoDestroy::Declare(table);
    Effects::LinePoint::Declare(table);
    Effects::Line::Declare(table);
    Effects::MoverByLine::Declare(table);
    Effects::PoseListener::Declare(table);
    Effects::TransformObserver::Declare(table);
    Effects::TempEffectMove::Declare(table);
    Effects::TempEffectStopEmit::Declare(table);
    Effects::ProxyTriggerEvents::Declare(table);
    Effects::ProxyColliderEvents::Declare(table);
    Effects::Blinker::Declare(table);
    Effects::RandomAnimationStart::Declare(table);
    Effects::BlinkAnimations::Declare(table);
    Effects::SpawnAnimation::Declare(table);
    Effects::AnimationSpeed::Declare(table);
    Effects::BarrelDrift::Declare(table);
    Effects::PlasmaHead::Declare(table);
    Effects::LookAtCamera::Declare(table);
    Effects::ButtonScale::Declare(table);
    Effects::SetBoolParam::Declare(table);
    Effects::StretchFromTime::Declare(table);
    Effects::ScalePulsar::Declare(table);
    Effects::MoveScaler::Declare(table);
    Effects::HoldPos::Declare(table);
    Effects::SnapTo::Declare(table);
    Effects::RailPlatformGearAnimator::Declare(table);
    Effects::AddAnimationEvents::Declare(table);
    Effects::PlayFX::Declare(table);
    Effects::Explosion::Declare(table);
    Effects::SpawnFirespot::Declare(table);
    Effects::ParticlesEvent::Declare(table);
    Effects::FlameSwitcher::Declare(table);
    Effects::FX_firespot::Declare(table);
    Effects::StandardFactorySetColor::Declare(table);
    Effects::HeroEyes::Declare(table);
    // This class has a header of its own that is not among the includes above and comes in through
    // one of them, so dropping an include can break lines that do not share its name.
    Effects::DissolveDestructionEffect::Declare(table);
    Effects::AcidDestructionEffect::Declare(table);
    Effects::RadiationDestructionEffect::Declare(table);
    Effects::RustDestructionEffect::Declare(table);
    Effects::MeltingDestructionEffect::Declare(table);
    Effects::SkinEffect::Declare(table);
    Effects::SkinFallDestructionEffect::Declare(table);
    Effects::VirusDestructionEffect::Declare(table);
    Effects::ElectricityDestructionEffect::Declare(table);
    Effects::LandingParticlesEffect::Declare(table);
    Effects::LandingDustEffect::Declare(table);
    Effects::LandingSparksEffect::Declare(table);
    Effects::FragmentsFromExplosionEffect::Declare(table);
    Effects::EffectPiece::Declare(table);
    Effects::SplittingOfMatterEffect::Declare(table);
    // LifeTime is registered but the running countdown is not: for this class and the next, the
    // time starts when Activate is called.
    Effects::AcidBubbleDestructionEffect::Declare(table);
    Effects::AcidDropDestructionEffect::Declare(table);
    // This class and the next register the same two field names, Effect and LightmapSettingsCopy,
    // each in its own entry. They differ at the start: this one hands over its scene object in
    // Awake, the next waits for ManualAwake to be called and then starts its effect as well.
    Effects::FermaAcidDestructionEffect::Declare(table);
    Effects::FermaShardsDestructionEffect::Declare(table);
    Effects::LightmapSettingsCopy::Declare(table);
    Effects::HeatingEffect::Declare(table);
    Effects::CommonHeatingEffect::Declare(table);
    Effects::BlinkEffect::Declare(table);
    Effects::StretchEffectWhenFalling::Declare(table);
    Effects::StretchEffectWhenMoving::Declare(table);
    Effects::ShakeEffect::Declare(table);
    Effects::ScaleEffect::Declare(table);
    Effects::ParticlesEffect::Declare(table);
    Effects::PressSteam::Declare(table);
    Effects::EnergyCreationEffect::Declare(table);
    Effects::EventGenerator::Declare(table);
    Effects::TeslaLightingEffect::Declare(table);
    Effects::RoboSignalEffect::Declare(table);
    Effects::RoboSignalRetranslator::Declare(table);
    Effects::RoboSignalRetranslatorDataLamp::Declare(table);
    Effects::RoboSignalRetranslatorDataWaves::Declare(table);
    Effects::BlockSetEffect::Declare(table);
    // Its lists hold MaterialParam values, which need no line here: a FieldTraits specialisation
    // reads and writes them as Name and Value pairs. It sits in the same source as the class's
    // Declare, where those lists are registered.
    Effects::CommonMaterialPropertyBlock::Declare(table);
    Effects::ObjectCreationEffect::Declare(table);
    Effects::AnimationEventListener::Declare(table);
    // It has a field for a ColorSetter, a class declared further down, so the lines are not sorted
    // by which class refers to which.
    Effects::ComponentWithColorGroup::Declare(table);
    Effects::TemplateAssociationsManager::Declare(table);
    Effects::ValueSetter::Declare(table);
    Effects::ColorSetter::Declare(table);
    Effects::FloatSetter::Declare(table);
    Effects::Vector4Setter::Declare(table);
    Effects::Texture2DSetter::Declare(table);
    Effects::FloatSetterManagedController::Declare(table);
    Effects::Vector4SetterManagedController::Declare(table);
    Effects::FloatSetterWithSmooth::Declare(table);
    Effects::FloatSetterWithFrameNoise::Declare(table);
    Effects::UnscaledTimeSetter::Declare(table);
    // A new effect class needs its include above and a line in this list; if the line is forgotten
    // the code still compiles and the class is just not declared here.
    Effects::SimpleMaterialUpdater::Declare(table);
}

} // namespace Assets::Scripts
