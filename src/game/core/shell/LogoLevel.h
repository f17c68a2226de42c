#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/gameplay/BaseLevel.h"
#include "host/core/Ref.h"
#include "host/core/Routine.h"

namespace Assets::Scripts::Core::UI {
class UILogoPart;
}

namespace Assets::Scripts::Core {

// The logo level: shows its logo panel for a minimum time, then lets the progress choose the first level.
class LogoLevel : public Gameplay::BaseLevel {
public:
    float MinimalLogoViewTime = 2.0f;
    // Editor-set.
    UI::UILogoPart* UITemplate = nullptr;

    void ManualAwake() override;
    void ManualDestroy() override;
    UI::UILogoPart* UIPart() const { return mUIPart.get(); }

    static void Declare(ClassTable& table);

private:
    Host::Routine SelectAfterLogo();

    Host::Ref<UI::UILogoPart> mUIPart;
};

} // namespace Assets::Scripts::Core
