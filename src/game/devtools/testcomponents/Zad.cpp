/*
 * Logs a count-out recurrence from two debug buttons, with Steps doing the work for both. For n =
 * 7 and s = 4 the values are 0, 0, 1, 1, 0, 4, 1, so Calc ends with 2 and CalcMy with 4.
 */
#include "game/devtools/testcomponents/Zad.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Engine.h"
#include "host/debug/DebugGui.h"
#include "host/platform/Logger.h"

#include <fmt/core.h>

namespace Assets::Scripts::DevTools {

std::int32_t Zad::Steps(std::int32_t last) const {
    std::int32_t a = 0;
    for (std::int32_t i = 1; i <= last; ++i) {
        // The sum wraps as the game's integers do.
        const auto sum = static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(s));
        a = sum % i;
        Host::Log(fmt::format("i: {}; res:{}", i, a));
        // Leaving before the increment keeps i from overflowing when last is the largest integer.
        if (i == last) break;
    }
    return a;
}

void Zad::Calc() const {
    const std::int32_t a = Steps(n);
    // The recurrence counts places from 0, the logged place counts from 1.
    Host::Log(fmt::format("{}", static_cast<std::int64_t>(a) + 1));
}

void Zad::CalcMy() const {
    const std::int32_t a = n > 1 ? Steps(n - 1) : 0;
    Host::Log(fmt::format("MyRes: {}", a));
}

void Zad::OnGUI() {
    Host::DebugGui& gui = Host::Engine::Current().gui();
    if (gui.Button({20.0f, 20.0f, 200.0f, 20.0f}, "Calc")) Calc();
    if (gui.Button({20.0f, 40.0f, 200.0f, 20.0f}, "CalcMy")) CalcMy();
}

void Zad::Declare(ClassTable& table) {
    table.Class<Zad>("Zad").Field("n", &Zad::n).Field("s", &Zad::s);
}

} // namespace Assets::Scripts::DevTools
