#pragma once

#include <string>

namespace Host {

// Hears of content the engine or the game could not take: a scene, template or asset that is malformed or
// names what does not exist, a machine definition or a language pack that cannot be read. The message names
// the file, the object and the key where they are known, and what is wrong. Called on the thread that found
// it, which is the main thread for everything a level loads.
class IContentObserver {
public:
    virtual ~IContentObserver() = default;
    virtual void OnContentError(const std::string& message) = 0;
};

} // namespace Host
