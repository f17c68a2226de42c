#include "game/core/gameplay/NoFreezeSystem.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"
#include "host/content/Instantiate.h"
#include "host/core/Lifecycle.h"
#include "host/core/Ref.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/platform/Logger.h"

#include <exception>
#include <string>

namespace Assets::Scripts::Core::Gameplay {

namespace {

void DestroyRoot(const Host::Ref<Host::SceneObject>& root) {
    if (Host::SceneObject* object = root.get()) Host::Destroy(object);
}

// The camera under the root where its template put it; the objects to show stand 5 units in front of it.
void CreateCamera(const Host::SceneObject* cameraTemplate, Host::SceneObject& root,
                  Host::SceneObject& objectsRoot) {
    if (cameraTemplate == nullptr) return;
    Host::SceneObject* camera = Host::Instantiate(*cameraTemplate);
    camera->transform().SetParent(&root.transform(), true);
    const Host::Transform& placed = camera->transform();
    objectsRoot.transform().SetLocalPosition(placed.localPosition() + placed.forward() * 5.0f);
}

} // namespace

Host::Routine NoFreezeSystem::Execute(Level&) const {
    const Host::Ref<Host::SceneObject> cameraTemplate(CameraTemplate);
    const Host::Ref<Host::SceneObject> root(Host::SceneObject::Create(RootName));
    Host::SceneObject* objectsRoot = Host::SceneObject::Create(ObjectsRootName, &root->transform());
    std::exception_ptr failure;
    try {
        CreateCamera(cameraTemplate.get(), *root, *objectsRoot);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        DestroyRoot(root);
        Host::LogException(failure);
        co_return;
    }
    co_await Host::NextFrame{};
    co_await Host::NextFrame{};
    co_await Host::NextFrame{};
    DestroyRoot(root);
}

void NoFreezeSystem::Declare(ClassTable& table) {
    table.Class<NoFreezeSystem>(std::string(ClassName))
        .Field("CameraTemplate", &NoFreezeSystem::CameraTemplate);
}

} // namespace Assets::Scripts::Core::Gameplay
