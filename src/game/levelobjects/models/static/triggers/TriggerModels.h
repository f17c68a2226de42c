#pragma once

#include "game/levelobjects/models/common/IExternalLabels.h"
#include "game/levelobjects/models/common/ILabel.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/common/ports/IPort.h"
#include "game/levelobjects/models/static/lamps/ILightSpot.h"
#include "nodus/base/Event.h"
#include "nodus/physics/PxFwd.h"
#include "nodus/physics/PxLayer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Assets::Scripts::LevelObjects::Models::Static {

class SimpleTriggerModel;

// The label of the body's owner, or none when it has no label.
const Common::ILabel* LabelOf(const Nodus::Physics::PxBody* body);

// A labelled area: counts the bodies whose owner's label it watches, signals Start when the first arrives and
// End when the last leaves. End is also raised once when it is enabled, so receivers start from "nobody in".
class SimpleTriggerModel : public Common::Primary<Common::PositionedModel>,
                           public virtual Common::IOutPorts,
                           public virtual Common::ILabel,
                           public virtual Common::IExternalLabels {
public:
    Nodus::Event<SimpleTriggerModel*, Nodus::Physics::PxBody*> OnBegin;
    Nodus::Event<SimpleTriggerModel*, Nodus::Physics::PxBody*> OnEnd;
    // In every step of an overlap.
    Nodus::Event<SimpleTriggerModel*, Nodus::Physics::PxBody*> OnEnter;

    // Either may be left out.
    Common::OutPort* StartOfContactPort = nullptr;
    Common::OutPort* EndOfContactPort = nullptr;
    std::string mLabel;
    std::vector<std::string> mExternalLabels;

    Nodus::Physics::PxBody* Body() const { return mTrigger; }
    std::int32_t Count() const { return mCount; }

    virtual void Trigger(Nodus::Physics::PxBody* first, Nodus::Physics::PxBody* second,
                         Nodus::Physics::PxContact contact);
    virtual void OnSomethingBegin() {}
    virtual void OnSomethingEnd() {}

    std::vector<Common::OutPort*> GetOutPorts() override;
    const std::string& GetLabel() const override { return mLabel; }
    void SetLabel(const std::string& label) override { mLabel = label; }
    const std::vector<std::string>& GetExternalLabels() const override { return mExternalLabels; }
    void SetExternalLabels(std::vector<std::string> labels) override { mExternalLabels = std::move(labels); }

    void OnManagedEnable() override;
    void OnManagedDisable() override;

    static void Declare(ClassTable& table);

protected:
    // Nothing when it has one.
    void CreateTrigger();
    // The physics scene reports End for every body that was inside.
    void DestroyTrigger();

private:
    bool Watches(const Nodus::Physics::PxBody* body) const;

    Nodus::Physics::PxBody* mTrigger = nullptr;
    std::int32_t mCount = 0;
};

// A simple trigger that On and Off switch.
class TriggerModel : public SimpleTriggerModel, public virtual Common::IInPorts, public IWholeSize {
public:
    Common::InPort* OnPort = nullptr;
    Common::InPort* OffPort = nullptr;

    void OnHighOnPort() { CreateTrigger(); }
    void OnHighOffPort() { DestroyTrigger(); }

    std::vector<Common::InPort*> GetInPorts() override { return {OnPort, OffPort}; }
    Nodus::Vector2f GetWholeSize() const override;
    void SetWholeSize(const Nodus::Vector2f& size) override;

    static void Declare(ClassTable& table);
};

// Pushes the watched movers inside along their own direction, by the factor in units per second.
class SpeedCorrectionModel : public SimpleTriggerModel, public IWholeSize {
public:
    float mFactor = 0.0f;

    float GetFactor() const { return mFactor; }
    void SetFactor(float factor) { mFactor = factor; }

    std::vector<Common::OutPort*> GetOutPorts() override { return {}; }
    Nodus::Vector2f GetWholeSize() const override;
    void SetWholeSize(const Nodus::Vector2f& size) override;

    void OnManagedEnable() override;
    void OnManagedDisable() override;

    static void Declare(ClassTable& table);

private:
    void Correct(SimpleTriggerModel* sender, Nodus::Physics::PxBody* body);

    Nodus::Subscription mEnter;
};

// Reports every labelled body's arrival and departure with its label as the argument; off until On.
class TriggerModelEx : public Common::Primary<Common::PositionedModel>,
                       public virtual Common::IInPorts,
                       public virtual Common::IOutPorts,
                       public virtual Common::ILabel,
                       public IWholeSize {
public:
    Common::OutPort* StartOfContactPort = nullptr;
    Common::OutPort* EndOfContactPort = nullptr;
    Common::InPort* OnPort = nullptr;
    Common::InPort* OffPort = nullptr;
    std::string mLabel;

    Nodus::Physics::PxBody* Body() const { return mTrigger; }

    void Trigger(Nodus::Physics::PxBody* first, Nodus::Physics::PxBody* second, Nodus::Physics::PxContact contact);
    void OnHighOnPort();
    void OnHighOffPort();

    std::vector<Common::InPort*> GetInPorts() override { return {OnPort, OffPort}; }
    std::vector<Common::OutPort*> GetOutPorts() override { return {StartOfContactPort, EndOfContactPort}; }
    const std::string& GetLabel() const override { return mLabel; }
    void SetLabel(const std::string& label) override { mLabel = label; }
    Nodus::Vector2f GetWholeSize() const override;
    void SetWholeSize(const Nodus::Vector2f& size) override;

    void OnManagedDisable() override;

    static void Declare(ClassTable& table);

private:
    Nodus::Physics::PxBody* mTrigger = nullptr;
};

} // namespace Assets::Scripts::LevelObjects::Models::Static
