#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/SceneComponent.h"
#include "nodus/base/Event.h"

namespace Assets::Scripts::Core::UI {

class UIButton;
class UIClickArea;
class UIControl;

// The cinema bars of cut-scenes and dialogs, with a button over the whole screen.
class UIGameLetterboxEffect : public Host::SceneComponent {
public:
    Nodus::Event<UIGameLetterboxEffect*> OnClick;
    // Template-set.
    UIButton* FullscreenButton = nullptr;

    // Follows the full-screen button's clicks.
    void ManualAwake();
    bool Visibility() const;
    void Visibility(bool visible);

    static void Declare(ClassTable& table);

protected:
    void OnDestroy() override;

private:
    Nodus::Subscription mClick;
};

// The cover over the play screen after the application lost the focus; a tap on it brings play back.
class UIGameFocusLostEffect : public Host::SceneComponent {
public:
    Nodus::Event<UIGameFocusLostEffect*> OnClick;
    // Template-set.
    UIClickArea* ScreenClickArea = nullptr;

    bool Visibility() const;
    void Visibility(bool visible);

    static void Declare(ClassTable& table);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Nodus::Subscription mClick;
};

} // namespace Assets::Scripts::Core::UI
