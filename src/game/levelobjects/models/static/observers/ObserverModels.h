#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/IExternalLabels.h"
#include "game/levelobjects/models/common/ILabel.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/common/ports/IPort.h"
#include "game/utils/UtilsFwd.h"
#include "nodus/base/Event.h"
#include "nodus/physics/PxFilter.h"
#include "nodus/physics/PxFwd.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Assets::Scripts::LevelObjects::Models::Static {

// Passes bodies whose owner's label the observer watches; an empty watch list passes nothing.
class ObserverFrontFilter : public Nodus::Physics::PxFilter {
public:
    explicit ObserverFrontFilter(const Common::IExternalLabels* labels) : mExternalLabels(labels) {}
    bool Compare(const Nodus::Physics::PxBody* body) const override;

protected:
    const Common::IExternalLabels* mExternalLabels;
};

class ObserverFilter : public ObserverFrontFilter {
public:
    using ObserverFrontFilter::ObserverFrontFilter;
};

// What both observers share: the watched area counts watched bodies; while some are in, each step's probe
// along the swing tells whether one is seen, and Start and End mark the changes. The swing runs from enable
// until Off and resumes at On from where it stood.
class ObserverModelBase : public Common::Primary<Common::PositionedModel>,
                          public virtual Common::IInPorts,
                          public virtual Common::IOutPorts,
                          public virtual Common::ILabel,
                          public virtual Common::IExternalLabels {
public:
    static constexpr float SwingSpeed = 0.05f;
    static constexpr float MaxDeflectionAngle = 0.5235988f;

    Nodus::Event<float> OnAngleChange;
    Nodus::Event<bool> OnWorkChange;
    Common::InPort* OnPort = nullptr;
    Common::InPort* OffPort = nullptr;
    Common::OutPort* StartOfContactPort = nullptr;
    Common::OutPort* EndOfContactPort = nullptr;
    std::string mLabel;
    float Angle = 0.0f;
    float mCounter = 0.0f;
    bool Work = true;

    std::int32_t Count() const { return mCount; }
    bool Detecting() const { return mPrevStatus; }
    Nodus::Physics::PxBody* TriggerBody() const { return mTrigger; }

    void Trigger(Nodus::Physics::PxBody* first, Nodus::Physics::PxBody* second, Nodus::Physics::PxContact contact);
    void OnHighOnPort();
    void OnHighOffPort();

    std::vector<Common::InPort*> GetInPorts() override { return {OnPort, OffPort}; }
    std::vector<Common::OutPort*> GetOutPorts() override { return {StartOfContactPort, EndOfContactPort}; }
    const std::string& GetLabel() const override { return mLabel; }
    void SetLabel(const std::string& label) override { mLabel = label; }

    void ManagedFixedUpdate() override;

protected:
    // Whether a watched body meets the probe; s is the sine of the swing phase.
    virtual bool Probe(float s) = 0;
    // The filter, the trigger, End and the per-step list; MakeBodies makes the trigger and any walls.
    void EnableObserver();
    void DisableObserver();
    Nodus::Physics::PxBody* MakeTrigger(const Nodus::Bounds2f& box);
    Nodus::Physics::PxScene& Scene() const;

    std::unique_ptr<ObserverFrontFilter> mObserverFilter;
    Nodus::Physics::PxBody* mTrigger = nullptr;

private:
    void RaiseEnd();

    std::int32_t mCount = 0;
    bool mPrevStatus = false;
};

// Sweeps a thin vertical probe, one unit high, across the middle unit of its box.
class ObserverFrontModel : public ObserverModelBase {
public:
    std::vector<std::string> mLabels;

    const std::vector<std::string>& GetExternalLabels() const override { return mLabels; }
    void SetExternalLabels(std::vector<std::string> labels) override { mLabels = std::move(labels); }

    void OnManagedEnable() override;
    void OnManagedDisable() override;

    static void Declare(ClassTable& table);

protected:
    bool Probe(float s) override;
};

// Casts a ray from the bottom middle of its first wall, 1.8 units down its own axis and swung by the angle;
// it stands on two walls of its own.
class ObserverSideModel : public ObserverModelBase {
public:
    static constexpr float RayLength = 1.8f;

    std::vector<std::string> mExternalLabels;
    Utils::BoundsRect* mTriggerArea = nullptr;
    Utils::BoundsRect* mBodyArea1 = nullptr;
    Utils::BoundsRect* mBodyArea2 = nullptr;

    const Nodus::Vector2f& BeginPoint() const { return mBeginPoint; }
    Nodus::Vector2f EndPoint() const;
    Nodus::Physics::PxBody* Wall1() const { return mBody1; }
    Nodus::Physics::PxBody* Wall2() const { return mBody2; }

    const std::vector<std::string>& GetExternalLabels() const override { return mExternalLabels; }
    void SetExternalLabels(std::vector<std::string> labels) override { mExternalLabels = std::move(labels); }

    void OnManagedEnable() override;
    void OnManagedDisable() override;

    static void Declare(ClassTable& table);

protected:
    bool Probe(float s) override;

private:
    Nodus::Physics::PxBody* mBody1 = nullptr;
    Nodus::Physics::PxBody* mBody2 = nullptr;
    Nodus::Vector2f mBeginPoint;
};

} // namespace Assets::Scripts::LevelObjects::Models::Static
