#pragma once

namespace Assets::Scripts::LevelObjects::Models::Static {

// Marks a girder block: the hero's head punch prefers it, and some hazards spare or seek it.
class IFerma {
public:
    virtual ~IFerma() = default;
};

} // namespace Assets::Scripts::LevelObjects::Models::Static
