/*
 * Forward declares the level object interfaces, bases and ports, so that headers can use them
 * through pointers and references without including their definitions, which keeps include cycles
 * away.
 */
#pragma once

#include "game/core/gameplay/GameplayFwd.h"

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
class IPressureDamageTaker;
struct DamageSourceInfo;
} // namespace Assets::Scripts::LevelObjects::Models::Common

namespace Assets::Scripts::LevelObjects::Models::HeroMisc {
class HeroModel;
}
