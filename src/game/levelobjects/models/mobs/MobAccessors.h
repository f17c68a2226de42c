#pragma once

#include <cstdint>

namespace Assets::Scripts::LevelObjects::Models::Mobs {

// Editor settings of mobs, each a get and set pair over the field of that meaning.

// Units.
class ILength {
public:
    virtual ~ILength() = default;
    virtual float GetLength() const = 0;
    virtual void SetLength(float length) = 0;
};

// Units.
class IMaxLength {
public:
    virtual ~IMaxLength() = default;
    virtual float GetMaxLength() const = 0;
    virtual void SetMaxLength(float length) = 0;
};

// Units per second.
class IForwardSpeed {
public:
    virtual ~IForwardSpeed() = default;
    virtual float GetForwardSpeed() const = 0;
    virtual void SetForwardSpeed(float speed) = 0;
};

// Units per second.
class IBackwardSpeed {
public:
    virtual ~IBackwardSpeed() = default;
    virtual float GetBackwardSpeed() const = 0;
    virtual void SetBackwardSpeed(float speed) = 0;
};

// How many reflections a shot survives.
class INumberOfReflections {
public:
    virtual ~INumberOfReflections() = default;
    virtual std::int32_t GetNumberOfReflections() const = 0;
    virtual void SetNumberOfReflections(std::int32_t reflections) = 0;
};

// Degrees per second.
class IAngularSpeed {
public:
    virtual ~IAngularSpeed() = default;
    virtual float GetAngularSpeed() const = 0;
    virtual void SetAngularSpeed(float speed) = 0;
};

// How a cockroach is painted.
enum class CockroachType : std::int32_t { Normal = 0, Acid = 1, Radiation = 2 };

class ICockroach {
public:
    virtual ~ICockroach() = default;
    virtual CockroachType GetCockroachType() const = 0;
    virtual void SetCockroachType(CockroachType type) = 0;
};

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
