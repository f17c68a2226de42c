/*
 * Declares the labelled wall and the filter that decides whom it stops. The model owns the filter
 * by value and passes it to the body, while the labels set from outside wait in mExternalLabels
 * until the next body is made.
 */
#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/IExternalLabels.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/common/ports/IPort.h"
#include "game/levelobjects/models/static/lamps/ILightSpot.h"
#include "nodus/physics/PxFilter.h"
#include "nodus/physics/PxFwd.h"

#include <string>
#include <vector>

namespace Assets::Scripts::LevelObjects::Models::Static {

// Lets a compensator stop only the bodies whose owners carry one of its labels.
class CompensatorFilter final : public Nodus::Physics::PxFilter {
public:
    bool Compare(const Nodus::Physics::PxBody* body) const override;
    // Replaces the whole list and returns the filter itself, so that calls can be chained.
    CompensatorFilter* Set(std::vector<std::string> labels);
    const std::vector<std::string>& Labels() const { return mLabels; }

private:
    // Matched whole and exactly; an empty list stops nobody.
    std::vector<std::string> mLabels;
};

// A wall that stops only the objects with chosen labels, switched on and off by its ports.
class CompensatorModel : public Common::Primary<Common::PositionedModel>,
                         public virtual Common::IInPorts,
                         public virtual Common::IExternalLabels,
                         public IWholeSize {
public:
    // Editor-set.
    Common::InPort* OnPort = nullptr;
    Common::InPort* OffPort = nullptr;
    std::vector<std::string> mExternalLabels;

    // Null before the first body is made.
    Nodus::Physics::PxBody* Compensator() const { return mCompensator; }
    const CompensatorFilter& Filter() const { return mCompensatorFilter; }

    // On port first, then off port; a port that was not set appears as null.
    std::vector<Common::InPort*> GetInPorts() override { return {OnPort, OffPort}; }
    const std::vector<std::string>& GetExternalLabels() const override { return mExternalLabels; }
    // Does not reach the filter of a wall already standing: the new labels count from the next
    // CreateCompensator.
    void SetExternalLabels(std::vector<std::string> labels) override { mExternalLabels = std::move(labels); }
    Nodus::Vector2f GetWholeSize() const override;
    // A level-editor operation: the rectangle keeps its minimum corner.
    void SetWholeSize(const Nodus::Vector2f& size) override;

    // A further signal while the wall stands has no effect.
    void OnHighOnPort() { CreateCompensator(); }
    void OnHighOffPort() { DestroyCompensator(); }

    void OnManagedEnable() override;
    void OnManagedDisable() override;

    static void Declare(ClassTable& table);

private:
    void CreateCompensator();
    void DestroyCompensator();

    Nodus::Physics::PxBody* mCompensator = nullptr;
    CompensatorFilter mCompensatorFilter;
};

} // namespace Assets::Scripts::LevelObjects::Models::Static
