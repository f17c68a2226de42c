#pragma once

#include "game/core/input/InputAction.h"
#include "game/core/storage/Control.h"
#include "game/core/storage/UserStorageBase.h"
#include "host/tasks/Task.h"
#include "nodus/base/Event.h"
#include "nodus/variant/Var.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Assets::Scripts::Core::Storage {

// The player's layout of the on-screen controls: at most one position per action (only the controls moved
// away from their default place) and one scale for all of them.
//
// File payload: a Tree of "Areas" (a List of packed positions), "Scale" (Float) and "Version" (Int 2). Older
// files hold the plain List alone, with the scale at its default. A tree of another version is refused, so
// the first save keeps it aside instead of overwriting it; a stored scale is held to the editor's range.
class UserTouchInfo final : public UserStorageBase {
public:
    static constexpr std::int32_t Version = 2;
    static constexpr float MinScaleValue = 0.5f;
    static constexpr float MaxScaleValue = 1.5f;
    static constexpr float DefaultScale = 1.0f;

    explicit UserTouchInfo(BaseStorage& storage);

    Host::Task<void> InitializeAsync();

    std::optional<AreaPosition> Find(Input::InputAction inputAction) const;
    // Replaces the position of the same action or appends it; no event.
    void AddOrReplace(const AreaPosition& area, bool saveToFile = true);
    // The changed positions are stored, then every position of a removed action is dropped; one write, then
    // OnChanged.
    void Change(std::span<const AreaPosition> changed, std::span<const Input::InputAction> removed);

    float Scale() const { return mScale; }
    // Not clamped: the editor keeps it between MinScaleValue and MaxScaleValue.
    void SetScale(float value);

    Nodus::Event<> OnChanged;
    Nodus::Event<> OnScaleChanged;

    Nodus::Variant::Var SaveToVar() const override;

protected:
    // An entry that is not a position ends the load there; the scale and the positions before it stay.
    void LoadData(const Nodus::Variant::Var& tree) override;

private:
    float mScale = DefaultScale;
    std::vector<AreaPosition> mAreas;
};

} // namespace Assets::Scripts::Core::Storage
