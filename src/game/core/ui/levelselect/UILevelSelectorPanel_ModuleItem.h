#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/ui/common/UIButton.h"
#include "host/core/SceneComponent.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace Host {
class CanvasGroup;
class CanvasRenderer;
class Image;
class Material;
class RectTransform;
} // namespace Host

namespace Assets::Scripts::Core::UI {

enum class ModuleItem_SelectionMode : std::int32_t { Module = 0, Levels = 1, None = 2 };

// A module's frame on the level map, zoomed between the module and its levels by the content's bindings.
class UILevelSelectorPanel_ModuleItem : public Host::SceneComponent {
public:
    static constexpr std::string_view FrameAmountMaterialParameterName = "_FrameAmount";
    // Alphas zoomed out and zoomed in.
    static constexpr float CommonAlphaOut = 1.0f, CommonAlphaIn = 0.5f;
    static constexpr float LevelsAlphaOut = 0.0f, LevelsAlphaIn = 1.0f;
    static constexpr float BitsAlphaOut = 0.2f, BitsAlphaIn = 1.0f;
    static constexpr float OverframeAlphaOut = 1.0f, OverframeAlphaIn = 0.0f;

    Host::RectTransform* RectTransform = nullptr;
    Host::Image* OverframeImg = nullptr;
    Host::CanvasRenderer* Overframe = nullptr;
    Host::CanvasGroup* OverframeGroup = nullptr;
    Host::CanvasGroup* BitsCanvasGroup = nullptr;
    Host::CanvasGroup* CommonGroup = nullptr;
    Host::CanvasGroup* LevelsCanvasGroup = nullptr;

    UILevelSelectorPanel_ModuleItem();
    ~UILevelSelectorPanel_ModuleItem() override;

    // The over-frame draws with a material of its own, then the frame is zoomed out.
    void ManualAwake();
    // Each setter clamps its value to 0..1 first.
    void ZoomValue(float zoom);
    void Selected(bool selected);
    void OverframeAmountValue(float amount);
    void EnableValue(float enable);
    void SetSelectionMode(ModuleItem_SelectionMode mode);

    static void Declare(ClassTable& table);

private:
    void SetFrameAmount(float amount);

    std::unique_ptr<Host::Material> mOverframeMaterial;
};

// The module frame's button; the frame's bindings do its work.
class UILevelSelectorPanel_ModuleBtn : public UIButton {
public:
    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core::UI
