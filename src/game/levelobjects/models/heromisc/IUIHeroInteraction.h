#pragma once

namespace Assets::Scripts::Core::Gameplay {
class ILentPanel;
}

namespace Assets::Scripts::LevelObjects::Models::HeroMisc {

// An object that lends the hero its panel for the time of a use.
class IUIHeroInteraction {
public:
    virtual ~IUIHeroInteraction() = default;

    virtual Core::Gameplay::ILentPanel* GetInteractionInterface(const void* sender) = 0;
    virtual void ReturnInteractionInterface(Core::Gameplay::ILentPanel* panel) = 0;
};

} // namespace Assets::Scripts::LevelObjects::Models::HeroMisc
