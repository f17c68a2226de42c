/*
 * Completes each operation without waiting: the lone co_return makes each body a coroutine, and
 * SignIn yields no token.
 */
#include "game/core/services/FacebookProvider.h"

namespace Assets::Scripts::Core::Services {

Host::Routine FacebookProvider::GetName() {
    co_return;
}

Host::Routine FacebookProvider::Initialize() {
    co_return;
}

Host::Task<std::optional<std::string>> FacebookProvider::SignIn() {
    co_return std::nullopt;
}

} // namespace Assets::Scripts::Core::Services
