#pragma once

namespace Assets::Scripts::Core::UI {
class UIHeroInteraction;
}

namespace Assets::Scripts::LevelObjects::Models::HeroMisc {

// An object that lends the hero its panel for the time of a use.
class IUIHeroInteraction {
public:
    virtual ~IUIHeroInteraction() = default;

    virtual Core::UI::UIHeroInteraction* GetInteractionInterface(const void* sender) = 0;
    virtual void ReturnInteractionInterface(Core::UI::UIHeroInteraction* panel) = 0;
};

} // namespace Assets::Scripts::LevelObjects::Models::HeroMisc
