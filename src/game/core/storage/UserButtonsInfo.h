#pragma once

#include "game/core/input/InputAction.h"
#include "game/core/storage/Control.h"
#include "game/core/storage/UserStorageBase.h"
#include "host/tasks/Task.h"
#include "nodus/variant/Var.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Assets::Scripts::Core::Storage {

// The player's rebound buttons of one device kind, in the order the rebinding wrote them. Every change
// rewrites the whole file.
//
// File payload: a Tree of "Controls" (a List of packed buttons) and "Version" (Int 1). Older files hold the
// plain List alone and are still read. A tree of another version is refused, so the first save keeps it
// aside instead of overwriting it.
class UserButtonsInfo : public UserStorageBase {
public:
    static constexpr std::int32_t Version = 1;

    Host::Task<void> InitializeAsync();

    // The first button bound to exactly this set of actions.
    std::optional<Button> Find(Input::InputAction inputAction) const;
    // The stored list becomes the given one, in its order.
    void Replace(const std::vector<Button>& controls);
    void Clear();

    Nodus::Variant::Var SaveToVar() const override;

protected:
    UserButtonsInfo(BaseStorage& storage, std::string_view className);

    // An entry that is not a button ends the load there; the buttons before it stay.
    void LoadData(const Nodus::Variant::Var& tree) override;

private:
    std::vector<Button> mControls;
};

} // namespace Assets::Scripts::Core::Storage
