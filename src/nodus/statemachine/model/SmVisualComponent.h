#pragma once

#include "nodus/base/Vector2f.h"
#include "nodus/statemachine/SmComponent.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Nodus::StateMachine {

enum class SmVisualComponentType : std::int32_t {
    State = 0,
    Union = 1,
    Transition = 2,
};

// Base of states, unions and transitions, which an editor draws as boxes.
class SmVisualComponent : public SmComponent, public ISmName {
public:
    static constexpr std::int32_t MinWidth = 28;
    static constexpr std::int32_t MinHeight = 28;
    static constexpr std::int32_t StartX = 0;
    static constexpr std::int32_t StartY = 0;

    const std::string& Name() const override { return mName; }
    // The component's actions, in the order editors show them.
    const std::vector<SmAction*>& Actions() const { return mActions; }
    // None once disposed.
    SmLayer* Layer() const { return mLayer; }
    SmVisualComponentType Type() const { return mType; }
    const std::optional<std::string>& Description() const { return mDescription; }
    std::int32_t X() const { return mX; }
    std::int32_t Y() const { return mY; }
    std::int32_t Width() const { return mWidth; }
    std::int32_t Height() const { return mHeight; }
    Vector2f Center() const;

    // Applying operations; a size below the minimum is stored as the minimum.
    void SysSetX(std::int32_t x);
    void SysSetY(std::int32_t y);
    void SysSetWidth(std::int32_t width);
    void SysSetHeight(std::int32_t height);
    void SysSetDescription(std::optional<std::string> description);

    // Edit requests.
    void SetX(std::int32_t x);
    void SetY(std::int32_t y);
    void SetWidth(std::int32_t width);
    void SetHeight(std::int32_t height);
    void SetDescription(const std::string& description);

    void Dispose() override;
    // "Id", then each of "X", "Y", "Width", "Height", "Description" present.
    void Load(const Variant::Var& node) override;
    // The geometry always, "Description" when set.
    Variant::Var Save(bool full) const override;
    std::string ToString() const override { return mName; }

protected:
    SmVisualComponent(SmMachine& machine, SmLayer& layer, SmVisualComponentType type, std::int32_t x,
                      std::int32_t y, std::int32_t width, std::int32_t height);

    // Saves every action of the list that is not empty under its name.
    void SaveActions(Variant::Var& tree, bool full) const;

    std::string mName;
    std::vector<SmAction*> mActions;

private:
    SmLayer* mLayer;
    std::optional<std::string> mDescription;
    std::int32_t mX = StartX;
    std::int32_t mY = StartY;
    std::int32_t mWidth = MinWidth;
    std::int32_t mHeight = MinHeight;
    const SmVisualComponentType mType;
};

} // namespace Nodus::StateMachine
