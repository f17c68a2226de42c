#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/gameplay/ITickerDisplay.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"

namespace Assets::Scripts::Core::UI {

class UIScrollTextEffect;

// The text element of a ticker screen and its marquee.
class TickerDisplay : public Host::SceneComponent, public Gameplay::ITickerDisplay {
public:
    // Content-set.
    Host::Text* Text = nullptr;
    UIScrollTextEffect* TextScrollEffect = nullptr;

    void SetText(const std::string& text, bool show, const Host::Color& color) override;
    std::string GetText() const override;

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core::UI
