#pragma once

#include "host/content/IContentObserver.h"
#include "host/core/Fwd.h"

#include <optional>
#include <string>

namespace Assets::Scripts::DevTools {

// The runner's watch over the content: the first content error the engine or the game meets (a scene,
// template, component type, key or asset, a machine definition, a language pack) is the run's failure. The
// watch only keeps it; the runner asks after each frame, so the run stops in the frame that found it.
class ContentErrorWatch final : public Host::IContentObserver {
public:
    explicit ContentErrorWatch(Host::Engine& engine);
    ~ContentErrorWatch() override;
    ContentErrorWatch(const ContentErrorWatch&) = delete;
    ContentErrorWatch& operator=(const ContentErrorWatch&) = delete;

    void OnContentError(const std::string& message) override;
    // Once an error was found, throws "content error at <s.sss> s: <message>", at the unscaled time it was
    // found.
    void ThrowIfFound() const;

private:
    struct Found {
        std::string Message;
        double Time = 0.0;
    };

    Host::Engine& mEngine;
    std::optional<Found> mFirst;
};

} // namespace Assets::Scripts::DevTools
