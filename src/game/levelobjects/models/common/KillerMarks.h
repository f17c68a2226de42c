#pragma once

// Class-table marks of what may kill the hero, one per kind of killer the hero's progress counts. A class
// declares its kind's mark in its table; a class declared on it as its base is of the same kind. Beside each
// mark, the classes of its kind.
namespace Assets::Scripts::LevelObjects::Models::Common::KillerMarks {

inline constexpr const char* Chopper = "Killer:Chopper";   // SawModel, ChopperModel
inline constexpr const char* Acid = "Killer:Acid";         // AcidModel, AcidBulletModel, AcidBubbleModel
inline constexpr const char* Armature = "Killer:Armature"; // ArmatureModel
inline constexpr const char* Trap = "Killer:Trap";         // TrapModel
inline constexpr const char* Burner = "Killer:Burner";     // BurnerModel
inline constexpr const char* RadiationSubstance = "Killer:RadiationSubstance"; // RadiationSubstanceModel
inline constexpr const char* Spikes = "Killer:Spikes";                         // SpikesModel
inline constexpr const char* Tesla = "Killer:Tesla";                           // TeslaModel
inline constexpr const char* BallLighting = "Killer:BallLighting";             // BallLightingModel
inline constexpr const char* Cable = "Killer:Cable";     // CableModel, CableBulletModel, DamagedWiresModel
inline constexpr const char* Cleaner = "Killer:Cleaner"; // CleanerModel
inline constexpr const char* Coil = "Killer:Coil";       // CoilModel
inline constexpr const char* Copter = "Killer:Copter";   // CopterModel
inline constexpr const char* Crusher = "Killer:Crusher"; // CrusherModel
inline constexpr const char* Gauss = "Killer:Gauss";     // GaussModel, GaussBulletModel
inline constexpr const char* Magnet = "Killer:Magnet";   // MagnetModel
inline constexpr const char* PlasmaGun = "Killer:PlasmaGun"; // PlasmaGunModel, PlasmaGunBulletModel
inline constexpr const char* Press = "Killer:Press";         // PressModel
inline constexpr const char* GarbageBriquette = "Killer:GarbageBriquette"; // GarbageBriquetteModel

} // namespace Assets::Scripts::LevelObjects::Models::Common::KillerMarks
