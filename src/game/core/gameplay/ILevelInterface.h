#pragma once

namespace Assets::Scripts::Core::Gameplay {

class IDialogLayer;
class IScreenFade;

// The interface part of a running level as its objects use it: the play screen's dialog layer and its own
// fade, which hides cuts of the view. Either is none while the part has no play screen.
class ILevelInterface {
public:
    virtual ~ILevelInterface() = default;

    virtual IDialogLayer* Dialogs() const = 0;
    virtual IScreenFade* ScreenFade() const = 0;
};

} // namespace Assets::Scripts::Core::Gameplay
