#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/ISecondary.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "nodus/base/Subscription.h"

#include <string_view>
#include <vector>

namespace Host {
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
}

namespace Assets::Scripts::LevelObjects::Models::Collected {
class CodeChipModel;
class EquipmentModel;
class HelmMapItemModel;
class QuestItemMapItemModel;
class StoryChipModel;
}

namespace Assets::Scripts::LevelObjects::Views {

// A card or item lying in a level takes the look its catalogue gives it, else the view's own; with neither
// it shows nothing (said once) rather than failing.
class ItemLookView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    void Rebuild() override {}

    // The look made; none before enable or when there was nothing to make.
    const Host::SceneObject* Look() const { return mViewInstance; }
    // The template the look was made of.
    const Host::SceneObject* LookTemplate() const { return mLookTemplate; }
    bool LookShown() const;

protected:
    void MakeLook(Host::SceneObject* chosen, Host::Transform* modelRoot);

    Host::SceneObject* mViewInstance = nullptr;

private:
    const Host::SceneObject* mLookTemplate = nullptr;
    bool mToldNone = false;
};

class StoryChipView : public ItemLookView {
public:
    static constexpr std::string_view GizmosIconName = "StoryCard";

    Models::Collected::StoryChipModel* Model = nullptr;
    Host::SceneObject* DefaultTemplate = nullptr;
    Host::Transform* ModelRoot = nullptr;

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    // The one template the view instantiates, for whoever gathers what a level needs.
    std::vector<Host::SceneObject*> Templates() const;

    static void Declare(ClassTable& table);

private:
    void Model_OnVisibilityChanged();

    Nodus::Subscription mVisibilityChanged;
};

class CodeChipView : public ItemLookView {
public:
    static constexpr std::string_view GizmosIconName = "StoryCard";

    Host::SceneObject* DefaultTemplate = nullptr;
    Host::Transform* ModelRoot = nullptr;
    Models::Collected::CodeChipModel* Model = nullptr;

    void OnManagedEnable() override;
    void OnManagedDisable() override {}

    static void Declare(ClassTable& table);
};

class QuestItemMapItemView : public ItemLookView {
public:
    static constexpr std::string_view GizmosIconName = "QuestItem";

    Models::Collected::QuestItemMapItemModel* Model = nullptr;
    Host::Transform* ModelRoot = nullptr;
    Host::SceneObject* DefaultTemplate = nullptr;

    void OnManagedEnable() override;
    void OnManagedDisable() override {}
    std::vector<Host::SceneObject*> Templates() const;

    static void Declare(ClassTable& table);
};

// A loot piece: a mesh by its kind, a material by its worth, shown while it is active. It lies beside its
// model, which rebuilds it on every change.
class EquipmentView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    Host::MeshFilter* BodyMeshFilter = nullptr;
    Host::MeshFilter* StrokeMeshFilter = nullptr;
    Host::MeshRenderer* BodyRenderer = nullptr;
    // By kind.
    std::vector<Host::Mesh*> Meshes;
    // Iron, Brass, then any dearer.
    std::vector<Host::Material*> Materials;
    Host::SceneObject* ModelRoot = nullptr;

    void OnManagedEnable() override {}
    void OnManagedDisable() override {}
    void Rebuild() override;

    static void Declare(ClassTable& table);

private:
    bool mToldNoMesh = false;
    bool mToldNoMaterial = false;
};

// The shield lying in a level has its look in its template.
class PhysicalShieldMapItemView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    void OnManagedEnable() override {}
    void OnManagedDisable() override {}
    void Rebuild() override {}

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::LevelObjects::Views
