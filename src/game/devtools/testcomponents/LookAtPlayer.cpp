/*
 * Turns the object towards the tagged player on each update, searching for the player again
 * whenever the reference is empty. Awake fixes the reference direction that Update tests against.
 */
#include "game/devtools/testcomponents/LookAtPlayer.h"

#include "game/common/classes/ClassTable.h"
#include "host/core/Engine.h"
#include "host/core/Quaternion.h"
#include "host/core/SceneObject.h"
#include "host/scenes/SceneManager.h"

namespace Assets::Scripts::DevTools {

void LookAtPlayer::Awake() { _lookAtStart = Host::Vector3::forward(); }

void LookAtPlayer::Update() {
    if (_target.get() == nullptr) _target = Host::Engine::Current().scenes().FindWithTag(PlayerTag);
    Host::SceneObject* target = _target.get();
    if (target == nullptr) return;
    const Host::Vector3 to = target->transform().position() - transform().position();
    const float distance = to.magnitude();
    // At almost no distance the direction becomes zero; its dot product is then 0, so LookRotation
    // is not given a zero vector.
    const Host::Vector3 d = distance > 0.00001f ? to * (1.0f / distance) : Host::Vector3::zero();
    _lookAt = d;
    if (Host::Vector3::Dot(d, _lookAtStart) > 0.0f) transform().SetRotation(Host::Quaternion::LookRotation(d));
}

void LookAtPlayer::Declare(ClassTable& table) { table.Class<LookAtPlayer>("LookAtPlayer"); }

} // namespace Assets::Scripts::DevTools
