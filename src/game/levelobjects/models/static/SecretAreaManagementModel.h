#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/common/ports/IPort.h"

#include <cstdint>

namespace Assets::Scripts::LevelObjects::Models::Static {

// Which of the level's secret ground areas and secret brick blocks an object reveals.
class ISecretAreaManagement {
public:
    virtual ~ISecretAreaManagement() = default;
    virtual std::int32_t GetAreaIndex() const = 0;
    virtual void SetAreaIndex(std::int32_t index) = 0;
    virtual std::int32_t GetBlockIndex() const = 0;
    virtual void SetBlockIndex(std::int32_t index) = 0;
};

// Show uncovers one secret ground area of the level and brings one block of secret bricks to depth 0; Hide
// covers the area and pushes the block back.
class SecretAreaManagementModel : public Common::Primary<Common::PositionedModel>,
                                  public virtual Common::IInPorts,
                                  public ISecretAreaManagement {
public:
    // Levels hold at most three areas and blocks.
    static constexpr std::int32_t MaxIndex = 2;

    Common::InPort* mShowPort = nullptr;
    Common::InPort* mHidePort = nullptr;
    std::int32_t mAreaIndex = 0;
    std::int32_t mBlockIndex = 0;

    void OnHighShowPort();
    void OnHighHidePort();

    std::vector<Common::InPort*> GetInPorts() override { return {mShowPort, mHidePort}; }
    std::int32_t GetAreaIndex() const override { return mAreaIndex; }
    // Clamped to 0..MaxIndex.
    void SetAreaIndex(std::int32_t index) override;
    std::int32_t GetBlockIndex() const override { return mBlockIndex; }
    void SetBlockIndex(std::int32_t index) override;

    static void Declare(ClassTable& table);
};

// Marks a secret area in the level; nothing of its own.
class SecretAreaModel : public Common::Primary<Common::PositionedModel> {
public:
    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::LevelObjects::Models::Static
