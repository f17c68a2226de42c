#pragma once

namespace Assets::Scripts::Core::Gameplay {
class Level;
class LevelWorld;
} // namespace Assets::Scripts::Core::Gameplay

namespace Assets::Scripts::LevelObjects::Models::Common {
class IModel;
class IPrimary;
class ISecondary;
class IPositioned;
class ILabel;
class Model;
class PositionedModel;
class PhysicalModel;
class InitializationData;
class IPort;
class IInPort;
class IOutPorts;
class IInPorts;
class InPort;
class OutPort;
class PortListener;
class IDamageSource;
class IDamageTaker;
struct DamageSourceInfo;
} // namespace Assets::Scripts::LevelObjects::Models::Common

namespace Assets::Scripts::LevelObjects::Models::HeroMisc {
class HeroModel;
}
