#include "game/core/ui/UIController.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ui/UICommonPart.h"
#include "game/core/ui/UIDarknessEffect.h"
#include "game/core/ui/UIPanel.h"
#include "game/core/ui/UIPart.h"
#include "host/audio/AudioClip.h"
#include "host/audio/AudioSource.h"
#include "host/content/ClassTableFields.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/platform/Logger.h"
#include "host/ui/Canvas.h"
#include "host/ui/RectTransform.h"
#include "nodus/base/Exceptions.h"

#include <algorithm>
#include <utility>

namespace Assets::Scripts::Core::UI {

void UIController::ManualAwake() {
    if (CommonPart != nullptr) RegisterPart(*CommonPart);
    mAwake = true;
}

void UIController::PlaySound(StandardSounds sound) {
    if (StandardSoundSource != nullptr) {
        StandardSoundSource->clip = sound == StandardSounds::ButtonDown ? ButtonDownSound
                                    : sound == StandardSounds::ButtonUp ? ButtonUpSound
                                                                        : CursorMoveSound;
        StandardSoundSource->Play();
    }
    OnStandardSound.Raise(sound);
}

void UIController::RegisterPart(UIPart& part) {
    part.Controller = this;
    part.transform().SetParent(Storage != nullptr ? Storage : &transform(), false);
}

void UIController::UnregisterPart(UIPart& part) {
    Prune();
    // Popups lie over the panels: top first.
    for (std::vector<Host::Ref<UIPanel>>* stack : {&mPopups, &mPanels})
        for (std::size_t i = stack->size(); i-- > 0;) {
            UIPanel* panel = (*stack)[i].get();
            if (panel->GetOwner() != &part) continue;
            stack->erase(stack->begin() + static_cast<std::ptrdiff_t>(i));
            HidePanel(*panel);
        }
    part.Controller = nullptr;
    part.transform().SetParent(nullptr, true);
}

void UIController::Show(UIPanel* panel, Host::Object* sender) {
    if (panel == nullptr) {
        Host::LogError("Panel is null.");
        return;
    }
    Prune();
    const bool covered = !mPopups.empty();
    HidePopups();
    UIPanel* formerTop = Top();
    if (covered && formerTop == panel) {
        // Only covered by popups: it is in place and visible.
        panel->Show(sender);
        return;
    }
    const auto at = std::find(mPanels.begin(), mPanels.end(), panel);
    if (at != mPanels.end()) {
        // The panels above it were covered, so hidden already; only the top one is showing.
        mPanels.erase(at + 1, mPanels.end());
        if (formerTop != panel) HidePanel(*formerTop);
    } else {
        mPanels.emplace_back(panel);
        if (formerTop != nullptr) HidePanel(*formerTop);
    }
    ShowPanel(*panel, sender);
}

void UIController::ShowPanel(UIPanel& panel, Host::Object* sender) {
    panel.transform().SetParent(&transform(), false);
    panel.transform().SetSiblingIndex(transform().childCount() - 1);
    if (auto* rect = panel.sceneObject().GetComponent<Host::RectTransform>()) {
        rect->anchorMin = {0.0f, 0.0f};
        rect->anchorMax = {1.0f, 1.0f};
        rect->anchoredPosition = {0.0f, 0.0f};
        rect->sizeDelta = {0.0f, 0.0f};
    }
    panel.sceneObject().SetActive(true);
    panel.Show(sender);
}

void UIController::ShowPopup(UIPanel* panel, Host::Object* sender) {
    if (panel == nullptr) {
        Host::LogError("Panel is null.");
        return;
    }
    Prune();
    UIPanel* covered = !mPopups.empty() ? mPopups.back().get() : Top();
    if (covered == nullptr) throw Nodus::IndexOutOfRangeException();
    mPopups.emplace_back(panel);
    if (covered->IsActivated()) covered->Deactivate();
    ShowPanel(*panel, sender);
}

void UIController::ReturnToPreviousPanel(Host::Object* sender) {
    Prune();
    UIPanel* top = Top();
    if (top == nullptr) throw Nodus::IndexOutOfRangeException();
    if (!mPopups.empty()) {
        HidePopups();
        top->Show(sender);
        return;
    }
    mPanels.pop_back();
    HidePanel(*top);
    if (UIPanel* below = Top()) ShowPanel(*below, sender);
}

void UIController::HidePopups() {
    std::vector<Host::Ref<UIPanel>> popups = std::exchange(mPopups, {});
    for (std::size_t i = popups.size(); i-- > 0;)
        if (UIPanel* popup = popups[i].get()) HidePanel(*popup);
}

void UIController::Hide(UIPanel* panel) {
    Prune();
    const auto at = panel != nullptr ? std::find(mPanels.begin(), mPanels.end(), panel) : mPanels.end();
    if (at == mPanels.end()) {
        const std::string name =
            panel != nullptr ? panel->sceneObject().name() : std::string("DESTROYED PANEL");
        Host::LogError("You try to close '" + name + "' closed panel.");
        return;
    }
    if (at + 1 == mPanels.end()) HidePopups();
    mPanels.erase(at);
    HidePanel(*panel);
}

void UIController::HideAll() {
    HidePopups();
    Prune();
    while (!mPanels.empty()) {
        UIPanel* panel = mPanels.back().get();
        mPanels.pop_back();
        HidePanel(*panel);
    }
}

std::vector<UIPanel*> UIController::Panels() const {
    std::vector<UIPanel*> panels;
    for (const Host::Ref<UIPanel>& panel : mPanels)
        if (UIPanel* live = panel.get()) panels.push_back(live);
    return panels;
}

std::vector<UIPanel*> UIController::Popups() const {
    std::vector<UIPanel*> popups;
    for (const Host::Ref<UIPanel>& popup : mPopups)
        if (UIPanel* live = popup.get()) popups.push_back(live);
    return popups;
}

UIPanel* UIController::Top() const {
    for (std::size_t i = mPanels.size(); i-- > 0;)
        if (UIPanel* panel = mPanels[i].get()) return panel;
    return nullptr;
}

void UIController::HidePanel(UIPanel& panel) {
    if (panel.IsActivated()) panel.Deactivate();
    panel.Hide();
    panel.sceneObject().SetActive(false);
    if (UIPart* owner = panel.GetOwner()) panel.transform().SetParent(&owner->transform(), false);
}

void UIController::Prune() {
    std::erase_if(mPanels, [](const Host::Ref<UIPanel>& panel) { return panel.get() == nullptr; });
    std::erase_if(mPopups, [](const Host::Ref<UIPanel>& panel) { return panel.get() == nullptr; });
}

void UIController::Declare(ClassTable& table) {
    table.Class<UIController>("UIController")
        .Field("Storage", &UIController::Storage)
        .Field("Canvas", &UIController::Canvas)
        .Field("DarknessEffect", &UIController::DarknessEffect)
        .Field("CommonPart", &UIController::CommonPart)
        .Field("StandardSoundSource", &UIController::StandardSoundSource)
        .Field("ButtonDownSound", &UIController::ButtonDownSound)
        .Field("ButtonUpSound", &UIController::ButtonUpSound)
        .Field("CursorMoveSound", &UIController::CursorMoveSound);
}

} // namespace Assets::Scripts::Core::UI
