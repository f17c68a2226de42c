#include "game/levelobjects/models/common/ports/PortEvent.h"

#include "game/common/classes/ClassTable.h"
#include "host/core/Engine.h"
#include "nodus/base/Exceptions.h"

namespace Assets::Scripts::LevelObjects::Models::Common {

void PortEvent::AddBinding(Host::SceneComponent& target, std::string method) {
    const PortMember* handler = FindPortHandler(Host::Engine::Current().classes(), target, method);
    if (handler == nullptr || (handler->TakesArgument && !mArgumentHandlers)) {
        throw Nodus::ArgumentException("'" + target.name() + "' offers no port handler " + method +
                                       (handler == nullptr ? "" : " without argument"));
    }
    mBindings.push_back({Host::Ref<Host::SceneComponent>(&target), std::move(method), handler});
}

bool PortEvent::RemoveBinding(const Host::SceneComponent& target, std::string_view method) {
    for (auto it = mBindings.begin(); it != mBindings.end(); ++it) {
        if (it->Target.get() == &target && it->Method == method) {
            mBindings.erase(it);
            return true;
        }
    }
    return false;
}

void PortEvent::InvokeWith(const PortArgument& argument) const {
    // A handler may change the bindings, so each one is read afresh and nothing of it is kept over the call.
    for (std::size_t i = 0; i < mBindings.size(); ++i) {
        Host::SceneComponent* target = mBindings[i].Target.get();
        const PortMember* handler = mBindings[i].Handler;
        if (target != nullptr) handler->Invoke(*target, argument);
    }
}

} // namespace Assets::Scripts::LevelObjects::Models::Common
