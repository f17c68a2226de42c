#pragma once

#include "host/core/Bounds.h"
#include "host/core/Color.h"
#include "host/core/Engine.h"
#include "host/core/Fwd.h"
#include "host/core/Rect.h"
#include "host/core/Ref.h"
#include "host/core/Scene.h"
#include "host/core/SceneObject.h"
#include "host/core/Vector2.h"
#include "host/core/Vector3.h"
#include "host/scenes/SceneManager.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Assets::Scripts::Common::Shared {

// Searches over the scene hierarchy, the one-instance set-up, exception logging and debug drawing.
// Child searches go depth first, children in order; names compare exactly.
class SharedUtilities {
public:
    // Every descendant: for each child in order, that child's own descendants first, then the child.
    static std::vector<Host::SceneObject*> GetAllChilds(const Host::SceneObject& target);

    // A direct child of that name is preferred over any deeper one; then child by child, the same
    // search below it. Null for a null target or when nothing matches.
    static Host::Transform* FindFirstChild(std::string_view name, const Host::Transform* target);
    static Host::SceneObject* FindFirstChild(std::string_view name, const Host::SceneObject* target);
    // The first match in depth-first order.
    static Host::SceneObject* FindFirstChildRec(std::string_view findedChildName,
                                                const Host::SceneObject& target);

    // Every descendant whose name contains value (the target itself is not tested). The given list is
    // emptied first and returned.
    static std::vector<Host::SceneObject*>&
    FindAllChildsContainsInName(std::string_view value, const Host::SceneObject& target,
                                std::vector<Host::SceneObject*>& noAllocList);
    static std::vector<Host::SceneObject*> FindAllChildsContainsInName(std::string_view value,
                                                                       const Host::SceneObject& target);
    static void FindAllChildsContainsInNameRec(std::string_view value, const Host::SceneObject& target,
                                               std::vector<Host::SceneObject*>& result);

    // The first T on target or the nearest ancestor that has one, active or not.
    template <class T> static T* FindFirstComponentInParent(const Host::SceneObject* target) {
        for (const Host::SceneObject* o = target; o; o = Parent(*o))
            if (T* found = o->GetComponent<T>()) return found;
        return nullptr;
    }
    // The same search, filling noAllocList with the Ts of each object it visits: it ends holding those of
    // the object where the search stopped, and the first of them is returned.
    template <class T>
    static T* FindFirstComponentInParent(const Host::SceneObject* target, std::vector<T*>& noAllocList) {
        noAllocList.clear();
        if (!target) return nullptr;
        return FindFirstComponentInParentRec(noAllocList, *target);
    }
    template <class T>
    static T* FindFirstComponentInParentRec(std::vector<T*>& noAllocList, const Host::SceneObject& target) {
        noAllocList.clear();
        for (std::size_t i = 0; i < target.componentCount(); ++i)
            if (T* found = dynamic_cast<T*>(target.componentAt(i))) noAllocList.push_back(found);
        if (!noAllocList.empty()) return noAllocList.front();
        const Host::SceneObject* parent = Parent(target);
        return parent ? FindFirstComponentInParentRec(noAllocList, *parent) : nullptr;
    }

    // The one-instance set-up of a component kind: an active T of the loaded scenes (renamed to name),
    // else an inactive one, else a new object named name with a new T; a found inactive or new one is
    // turned off and on again so its start-up hooks run. With dontDestroyOnLoad the root object is kept
    // across scene loads. The host has no editor, so nothing is kept from being saved by one.
    template <class T>
    static void InitializeSingleton(Host::Ref<T>& instance, std::string_view name,
                                    bool dontDestroyOnLoad = true, bool dontSaveInEditor = false) {
        (void)dontSaveInEditor;
        if (instance) return;
        Host::SceneManager& scenes = Host::Engine::Current().scenes();
        T* found = FindInScenes<T>(scenes, false);
        if (found) {
            instance = found;
            found->sceneObject().SetName(std::string(name));
        } else {
            found = FindInScenes<T>(scenes, true);
            if (!found) found = Host::SceneObject::Create(std::string(name))->template AddComponent<T>();
            instance = found;
            Host::SceneObject& object = found->sceneObject();
            object.SetActive(false);
            object.SetActive(true);
        }
        if (dontDestroyOnLoad) Host::DontDestroyOnLoad(&found->sceneObject());
    }

    template <class T> static void Swap(T& lhs, T& rhs) {
        using std::swap;
        swap(lhs, rhs);
    }

    // Steps from derivedType up its registered bases to baseType: 0 for the same type, -1 when baseType
    // is not among them.
    static std::int32_t GetInheretinceDepth(const Host::ClassInfo& derivedType,
                                            const Host::ClassInfo& baseType);

    // The exception as an exception entry of the host log, then its message as an error entry. C++
    // exceptions carry no stack trace, so nothing follows the message.
    static void LogException(const std::exception_ptr& e, const Host::Object* sender = nullptr);

    static bool IsCopyingObject(const Host::Object*) { return false; }
    static bool IsObjectCreatedByUserInEditor(const Host::Object*) { return false; }
    // While the overlay's current event is the editor command "SoftDelete".
    static bool IsDestroyedByUser();
    static void MarkDirty(const Host::Object*) {}

    // A line of the overlay, in screen space: a strip of the given width from pointA toward pointB. Without
    // a colour the overlay's content colour is used, without a width 1.
    static void DrawLine(const Host::Vector2& pointA, const Host::Vector2& pointB, const Host::Color& color,
                         float width);
    static void DrawLine(const Host::Vector2& pointA, const Host::Vector2& pointB);
    static void DrawLine(const Host::Vector2& pointA, const Host::Vector2& pointB, const Host::Color& color);
    static void DrawLine(const Host::Vector2& pointA, const Host::Vector2& pointB, float width);
    // From the rectangle's minimum corner to that corner plus its size.
    static void DrawLine(const Host::Rect& rect);
    static void DrawLine(const Host::Rect& rect, const Host::Color& color);
    static void DrawLine(const Host::Rect& rect, float width);
    static void DrawLine(const Host::Rect& rect, const Host::Color& color, float width);
    // A square of side width at pointA.
    static void DrawPoint(const Host::Vector2& pointA, const Host::Color& color, float width);

    // The 1 by 1 texture the lines and points are drawn with, made on first use and kept.
    static const Host::OverlayTexture* LineTexture();
    // For tests: drops the line texture.
    static void ResetLineTexture();

    struct DebugExtents {
        // The 12 edges and three body diagonals of the box, as debug lines.
        static void DrawBox(const Host::Vector3& center, const Host::Vector3& size, const Host::Color& color);
    };
    struct EditorExtents {
        // The 12 edges of the box in the scene overlay.
        static void DrawBox(const Host::Vector3& center, const Host::Vector3& size, const Host::Color& color);
        static void DrawBox(const Host::Bounds& bounds, const Host::Color& color);
    };

private:
    static const Host::SceneObject* Parent(const Host::SceneObject& object);

    template <class T> static T* FindInScenes(Host::SceneManager& scenes, bool includeInactive) {
        for (std::size_t i = 0; i < scenes.sceneCount(); ++i) {
            Host::Scene* scene = scenes.GetSceneAt(i);
            if (!scene || !scene->isLoaded()) continue;
            if (T* found = scene->FindComponent<T>(includeInactive)) return found;
        }
        return scenes.persistentScene().FindComponent<T>(includeInactive);
    }
};

} // namespace Assets::Scripts::Common::Shared
