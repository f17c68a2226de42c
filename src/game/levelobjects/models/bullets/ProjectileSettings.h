#pragma once

#include "game/core/CMDefines.h"
#include "game/levelobjects/models/common/InitializationData.h"
#include "game/levelobjects/models/common/ModelsFwd.h"

#include <cstdint>
#include <string>

namespace Assets::Scripts::LevelObjects::Models::Bullets {

// A shooter's editor-set strength and lifetime of its projectiles.
class IShotDamage {
public:
    virtual ~IShotDamage() = default;

    virtual Core::ShotDamage GetShotDamage() const = 0;
    virtual void SetShotDamage(Core::ShotDamage damage) = 0;
};

class ILifetime {
public:
    virtual ~ILifetime() = default;

    // Seconds.
    virtual float GetLifetime() const = 0;
    virtual void SetLifetime(float lifetime) = 0;
};

class IReloadTime {
public:
    virtual ~IReloadTime() = default;

    // Seconds between two attacks.
    virtual float GetReloadTime() const = 0;
    virtual void SetReloadTime(float time) = 0;
};

class ITransitionTime {
public:
    virtual ~ITransitionTime() = default;

    // Seconds a projectile takes between two targets.
    virtual float GetTransitionTime() const = 0;
    virtual void SetTransitionTime(float time) = 0;
};

// What a projectile's creation record may offer; a projectile copies each one its record has.
class IInitShotDamage {
public:
    virtual ~IInitShotDamage() = default;
    virtual Core::ShotDamage GetShotDamage() const = 0;
};

class IInitMoveSpeed {
public:
    virtual ~IInitMoveSpeed() = default;
    // Units per second.
    virtual float GetMoveSpeed() const = 0;
};

class IInitLifetime {
public:
    virtual ~IInitLifetime() = default;
    // Seconds.
    virtual float GetLifetime() const = 0;
};

class IInitDistance {
public:
    virtual ~IInitDistance() = default;
    // Units.
    virtual float GetDistance() const = 0;
};

// The level object a projectile starts from.
class IInitModel {
public:
    virtual ~IInitModel() = default;
    virtual Common::Model* GetModel() const = 0;
};

class IInitTransitionTime {
public:
    virtual ~IInitTransitionTime() = default;
    // Seconds.
    virtual float GetTransitionTime() const = 0;
};

class IInitNumberOfReflections {
public:
    virtual ~IInitNumberOfReflections() = default;
    virtual std::int32_t GetNumberOfReflections() const = 0;
};

class IInitLabel {
public:
    virtual ~IInitLabel() = default;
    virtual const std::string& GetLabel() const = 0;
};

class IInitPushing {
public:
    virtual ~IInitPushing() = default;
    virtual bool GetPushing() const = 0;
};

// The field takes what the record offers through the interface; a record without it leaves the field as it is.
template <class Init, class Value>
void CopyOffered(const Common::InitializationData& data, Value (Init::*getter)() const, Value& field) {
    if (const auto* offered = dynamic_cast<const Init*>(&data)) field = (offered->*getter)();
}

} // namespace Assets::Scripts::LevelObjects::Models::Bullets
