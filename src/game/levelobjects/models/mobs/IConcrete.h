#pragma once

namespace Assets::Scripts::LevelObjects::Models::Mobs {

// Marks a level object of concrete, which the materials of hits and contacts tell apart from metal.
class IConcrete {
public:
    virtual ~IConcrete() = default;
};

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
