#pragma once

#include <string>
#include <vector>

namespace Assets::Scripts::LevelObjects::Models::Common {

// The labels of other objects that an object watches or lets through: a compensator lets the bodies of
// these objects pass, an area trigger reacts only to them.
class IExternalLabels {
public:
    virtual ~IExternalLabels() = default;

    // Read by probes in every step, so it hands out the list it holds.
    virtual const std::vector<std::string>& GetExternalLabels() const = 0;
    virtual void SetExternalLabels(std::vector<std::string> labels) = 0;
};

} // namespace Assets::Scripts::LevelObjects::Models::Common
