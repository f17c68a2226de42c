#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/SceneComponent.h"

#include <cstdint>

namespace Assets::Scripts::DevTools {

// A puzzle check with two debug buttons: "Calc" logs the count-out of n people counting by s step by step and
// the survivor's place; "CalcMy" the same recurrence one step short, without the final place.
class Zad : public Host::SceneComponent {
public:
    std::int32_t n = 7;
    std::int32_t s = 4;

    void Calc() const;
    void CalcMy() const;

    static void Declare(ClassTable& table);

protected:
    void OnGUI() override;

private:
    // Logs each step of a = (a + s) mod i for i = 1 to last; the last a.
    std::int32_t Steps(std::int32_t last) const;
};

} // namespace Assets::Scripts::DevTools
