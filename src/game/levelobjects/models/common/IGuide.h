#pragma once

namespace Assets::Scripts::LevelObjects::Models::Common {

// Marks a rail guide: travellers do not count touching its rails as a hit.
class IGuide {
public:
    virtual ~IGuide() = default;
};

} // namespace Assets::Scripts::LevelObjects::Models::Common
