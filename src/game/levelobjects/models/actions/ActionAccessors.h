#pragma once

#include "game/levelobjects/models/heromisc/LookAtTargetAxisMovementType.h"
#include "nodus/base/GuidEx.h"
#include "nodus/base/Vector2f.h"
#include "host/core/Vector3.h"

#include <cstdint>
#include <string>

namespace Host {
class SceneObject;
}

// The small interfaces through which editing tools read and change the settings of the scripted-action
// blocks; the running level only reads the fields.
namespace Assets::Scripts::LevelObjects::Models::Actions {

// The side of a dialog line on which its speaker's icon stands.
enum class DialogIconPlace : std::int32_t { Left = 0, Right = 1 };

// Which anchor point a look block aims the hero's view at.
enum class Look_Anchor : std::int32_t { Center = 0, RightUp = 1, Right = 2 };

class IText {
public:
    virtual ~IText() = default;
    virtual Nodus::GuidEx GetGuid() const = 0;
    virtual void SetGuid(Nodus::GuidEx guid) = 0;
};

class IFocus {
public:
    virtual ~IFocus() = default;
    virtual Nodus::Vector2f GetOffset() const = 0;
    virtual void SetOffset(Nodus::Vector2f offset) = 0;
    virtual float GetDepth() const = 0;
    virtual void SetDepth(float depth) = 0;
};

class ILook {
public:
    virtual ~ILook() = default;
    virtual bool GetLockInput() const = 0;
    virtual void SetLockInput(bool value) = 0;
    virtual bool GetSmooth() const = 0;
    virtual void SetSmooth(bool value) = 0;
    virtual HeroMisc::LookAtTargetAxisMovementType GetLookAtTargetAxisMovementType() const = 0;
    virtual void SetLookAtTargetAxisMovementType(HeroMisc::LookAtTargetAxisMovementType value) = 0;
    virtual float GetDepthOffset() const = 0;
    virtual void SetDepthOffset(float value) = 0;
    virtual Look_Anchor GetAnchor() const = 0;
    virtual void SetAnchor(Look_Anchor value) = 0;
};

class IActivator {
public:
    virtual ~IActivator() = default;
    virtual Host::SceneObject* GetTarget() const = 0;
    virtual void SetTarget(Host::SceneObject* target) = 0;
};

class IOffset3 {
public:
    virtual ~IOffset3() = default;
    virtual Host::Vector3 GetOffset() const = 0;
    virtual void SetOffset(Host::Vector3 offset) = 0;
};

// The label of the object a block watches or acts on.
class IExternalLabel {
public:
    virtual ~IExternalLabel() = default;
    virtual std::string GetExternalLabel() const = 0;
    virtual void SetExternalLabel(const std::string& label) = 0;
};

class IIconPlace {
public:
    virtual ~IIconPlace() = default;
    virtual DialogIconPlace GetIconPlace() const = 0;
    virtual void SetIconPlace(DialogIconPlace place) = 0;
};

// A line of a speaker: its text id and the speaker's label.
class IMonolog : public virtual IText, public virtual IExternalLabel {};
class IDialog : public virtual IText, public virtual IExternalLabel, public virtual IIconPlace {};

} // namespace Assets::Scripts::LevelObjects::Models::Actions
