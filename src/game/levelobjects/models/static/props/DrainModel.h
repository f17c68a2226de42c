/*
 * Declares two switchable pieces of scenery, a drain and an acid spot, and the interfaces through
 * which a drain's liquid and flow length are reached. Both take a pair of input ports whose
 * handlers end in SetActive, so a signal and a direct call have the same effect. The state is
 * plain data that the getters return unchanged.
 */
#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/IActive.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/common/ports/IPort.h"

#include <cstdint>
#include <vector>

namespace Assets::Scripts::LevelObjects::Models::Static {

// The values are written out, so reordering the names does not change the numbers behind them.
enum class LiquidType : std::int32_t {
    Acid = 0,
    RadiationSubstance = 1,
};

class ILiquidType {
public:
    virtual ~ILiquidType() = default;
    virtual LiquidType GetLiquidType() const = 0;
    virtual void SetLiquidType(LiquidType type) = 0;
};

// The interface itself promises no range; the limits belong to DrainModel.
class IFlowLength {
public:
    virtual ~IFlowLength() = default;
    virtual std::int32_t GetFlowLength() const = 0;
    virtual void SetFlowLength(std::int32_t length) = 0;
};

// A drain pouring a liquid: flags for its view only. Every change redraws the views.
class DrainModel : public Common::Primary<Common::PositionedModel>,
                   public virtual Common::IInPorts,
                   public virtual ILiquidType,
                   public virtual Common::IActive,
                   public virtual IFlowLength {
public:
    // Both ends are allowed lengths, as std::clamp includes its bounds.
    static constexpr std::int32_t MinFlowLength = 1;
    static constexpr std::int32_t MaxFlowLength = 8;

    // Null until set. GetInPorts still lists an unset port, so its result has two entries with On
    // first, and callers must expect nulls.
    Common::InPort* OnPort = nullptr;
    Common::InPort* OffPort = nullptr;
    LiquidType mLiquidType = LiquidType::Acid;
    std::int32_t mLength = 1;
    bool mActive = true;

    // On, Off.
    std::vector<Common::InPort*> GetInPorts() override { return {OnPort, OffPort}; }
    // A repeated On signal is not filtered out: it stores true again and rebuilds once more.
    void OnHighOnPort() { SetActive(true); }
    void OnHighOffPort() { SetActive(false); }
    void SetActive(bool value) override;
    bool GetActive() const override { return mActive; }
    LiquidType GetLiquidType() const override { return mLiquidType; }
    void SetLiquidType(LiquidType type) override;
    std::int32_t GetFlowLength() const override { return mLength; }
    // Kept within 1..8.
    void SetFlowLength(std::int32_t length) override;

    static void Declare(ClassTable& table);
};

// A spot of spilt acid that is shown or hidden.
class AcidSpotModel : public Common::Primary<Common::PositionedModel>, public virtual Common::IInPorts {
public:
    Common::InPort* ShowPort = nullptr;
    Common::InPort* HidePort = nullptr;
    // A spot starts shown, so without any signal it stays visible.
    bool Active = true;

    // Show, Hide.
    std::vector<Common::InPort*> GetInPorts() override { return {ShowPort, HidePort}; }
    void OnHighShowPort() { SetActive(true); }
    void OnHighHidePort() { SetActive(false); }
    // AcidSpotModel does not list IActive among its bases, as DrainModel does, so this pair is
    // called on the class itself.
    void SetActive(bool value);
    bool GetActive() const { return Active; }

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::LevelObjects::Models::Static
