#include "game/core/ui/game/UIGameDialogPart.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ApplicationController.h"
#include "game/core/definitions/CodeChipsItemsDefines.h"
#include "game/core/definitions/DefaultTemplatesLinker.h"
#include "game/core/definitions/QuestItemsDefines.h"
#include "game/core/definitions/StoriesItemsDefines.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/common/UIWaitForUserActivityButton.h"
#include "game/core/ui/game/UIGamePanel.h"
#include "game/core/ui/game/UILevelPart.h"
#include "game/core/ui/game/UITextWindow.h"
#include "game/core/ui/game/UITransferItemWindow.h"
#include "host/content/ClassTableFields.h"
#include "host/content/Instantiate.h"
#include "host/core/Lifecycle.h"
#include "host/core/SceneObject.h"
#include "host/render/Sprite.h"
#include "host/ui/RectTransform.h"
#include "nodus/base/Exceptions.h"

#include <algorithm>

namespace Assets::Scripts::Core::UI {

void UIGameDialogPart::Awake() {
    Localization::LocalizationManager::Add(this);
    mListening = true;
}

void UIGameDialogPart::OnDestroy() {
    if (mListening) Localization::LocalizationManager::Remove(this);
    mListening = false;
}

void UIGameDialogPart::Update() {
    for (std::size_t i = mMonologInstances.size(); i-- > 0;)
        if (UIWindow* window = mMonologInstances[i].get()) window->ManualUpdate();
}

void UIGameDialogPart::ChangeLocalization() {
    for (const Host::Ref<UIWindow>& window : mMonologInstances)
        if (UIWindow* live = window.get()) live->UpdateLocalization();
}

UIWindow& UIGameDialogPart::MakeWindow(const UIWindow& windowTemplate, Host::Transform* anchor) {
    sceneObject().SetActive(true);
    UIWindow* window = Host::Instantiate(windowTemplate);
    mMonologInstances.emplace_back(window);
    window->Init(this, PanelRect, anchor);
    return *window;
}

UITransferItemWindow& UIGameDialogPart::MakeTransfer(Host::Transform* from, Host::Transform* to, Host::Sprite* icon,
                                                     float time, Host::Sprite* mask, int color) {
    if (TransferItemTemplate == nullptr) throw Nodus::NullReferenceException();
    sceneObject().SetActive(true);
    UITransferItemWindow* window = Host::Instantiate(*TransferItemTemplate);
    mMonologInstances.emplace_back(window);
    window->Init(this, PanelRect, from, to, icon, time, mask, static_cast<Gameplay::ColorGroup>(color));
    window->ManualUpdate();
    return *window;
}

void UIGameDialogPart::SetContinueAvailable(bool available) const {
    if (Owner != nullptr && Owner->WaitForUserActivityButton != nullptr)
        Owner->WaitForUserActivityButton->ChangeAvailableState(available);
}

Host::Routine UIGameDialogPart::ShowDialog(Nodus::GuidEx textId, Host::Color borderColor, Host::Transform* anchor) {
    if (DialogTemplate == nullptr) throw Nodus::NullReferenceException();
    auto& dialog = static_cast<UIDialog&>(MakeWindow(*DialogTemplate, anchor));
    dialog.SetTextId(textId);
    dialog.SetBorderColor(borderColor);
    dialog.ManualUpdate();
    SetContinueAvailable(false);
    const Host::Ref<UIDialog> window(&dialog);
    const Host::Ref<UIGameDialogPart> self(this);
    const Host::Ref<UIGamePanel> panel(Owner);
    co_await Host::WaitForSeconds{MinimalViewTime};
    if (UIGamePanel* hud = panel.get(); hud != nullptr && self) co_await hud->WaitForUserActivity();
    if (UIGameDialogPart* part = self.get(); part != nullptr && window) part->HideWindow(window.get());
}

UIMonolog* UIGameDialogPart::ShowMonolog(const Nodus::GuidEx& textId, const Host::Color& borderColor,
                                         Host::Transform* anchor) {
    if (MonologTemplate == nullptr) throw Nodus::NullReferenceException();
    auto& monolog = static_cast<UIMonolog&>(MakeWindow(*MonologTemplate, anchor));
    monolog.SetTextId(textId);
    monolog.SetBorderColor(borderColor);
    monolog.ManualUpdate();
    return &monolog;
}

void UIGameDialogPart::HideMonolog(UIMonolog* monolog) {
    HideWindow(monolog);
}

UIWindow* UIGameDialogPart::ShowCustomWindow(const Gameplay::IDialogWindow& windowTemplate,
                                             Host::Transform* anchor) {
    UIWindow& window = MakeWindow(dynamic_cast<const UIWindow&>(windowTemplate), anchor);
    window.ManualUpdate();
    return &window;
}

void UIGameDialogPart::HideWindow(Gameplay::IDialogWindow* shown) {
    auto* window = dynamic_cast<UIWindow*>(shown);
    if (window == nullptr) return;
    const auto at = std::find(mMonologInstances.begin(), mMonologInstances.end(), window);
    if (at != mMonologInstances.end()) mMonologInstances.erase(at);
    Host::Destroy(&window->sceneObject());
}

std::vector<UIWindow*> UIGameDialogPart::Windows() const {
    std::vector<UIWindow*> windows;
    Windows(windows);
    return windows;
}

void UIGameDialogPart::Windows(std::vector<UIWindow*>& into) const {
    into.clear();
    for (const Host::Ref<UIWindow>& window : mMonologInstances)
        if (UIWindow* live = window.get()) into.push_back(live);
}

Host::Routine UIGameDialogPart::Transfer(Host::Transform* from, Host::Transform* to, Host::Sprite* icon,
                                         float time, Host::Sprite* mask, int color, bool waitForPlayer) {
    const Host::Ref<UITransferItemWindow> window(&MakeTransfer(from, to, icon, time, mask, color));
    SetContinueAvailable(false);
    const Host::Ref<UIGameDialogPart> self(this);
    const Host::Ref<UIGamePanel> panel(Owner);
    co_await Host::WaitForSeconds{time};
    if (waitForPlayer) {
        UITransferItemWindow* flown = window.get();
        const auto* part = panel ? dynamic_cast<const UILevelPart*>(panel->GetOwner()) : nullptr;
        if (flown != nullptr && part != nullptr && part->Controller != nullptr)
            part->Controller->PlaySound(flown->CompleteSound);
        if (UIGamePanel* hud = panel.get(); hud != nullptr && self) co_await hud->WaitForUserActivity();
    }
    if (UIGameDialogPart* part = self.get(); part != nullptr && window) part->HideWindow(window.get());
}

Host::Routine UIGameDialogPart::TransferAnItem(Host::Transform* from, Host::Transform* to, Nodus::GuidEx itemId,
                                               float time) {
    Host::Sprite* icon = UnknownItemIcon;
    if (QuestItemsDefines* items = QuestItemsDefines::TryInstance())
        if (QuestItemsDefines::ItemsDefineDesc* entry = const_cast<QuestItemsDefines::ItemsDefineDesc*>(items->TryGet(itemId)))
            icon = entry->UIIcon.Value();
    return Transfer(from, to, icon, time, nullptr, 0, true);
}

Host::Routine UIGameDialogPart::TransferStoryCard(Host::Transform* from, Host::Transform* to, Nodus::GuidEx cardId,
                                                  float time) {
    Host::Sprite* icon = UnknownItemIcon;
    if (StoriesItemsDefines* stories = StoriesItemsDefines::TryInstance())
        if (const StoriesItemsDefines::ItemsDefineDesc* entry = stories->TryGet(cardId))
            if (auto* type = const_cast<StoriesItemsDefines::TypeDefineDesc*>(stories->GetTypeDefine(entry->StoryType)))
                icon = type->UIIcon.Value();
    return Transfer(from, to, icon, time, nullptr, 0, false);
}

Host::Routine UIGameDialogPart::TransferCodeCard(Host::Transform* from, Host::Transform* to, Nodus::GuidEx cardId,
                                                 float time) {
    Host::Sprite* icon = UnknownItemIcon;
    Host::Sprite* mask = nullptr;
    int color = 0;
    const DefaultTemplatesLinker* linker = DefaultTemplatesLinker::TryInstance();
    CodeChipsItemsDefines* codes = linker != nullptr ? linker->CodeChipsItemsDefines : nullptr;
    if (codes != nullptr)
        if (const CodeChipsItemsDefines::ItemsDefineDesc* entry = codes->TryGet(cardId))
            if (auto* type = const_cast<CodeChipsItemsDefines::TypeDefineDesc*>(codes->GetTypeDefine(entry->CodeType))) {
                icon = type->UIIcon.Value();
                mask = type->UIIconColorMask.Value();
                color = static_cast<int>(type->Color);
            }
    return Transfer(from, to, icon, time, mask, color, false);
}

void UIGameDialogPart::Declare(ClassTable& table) {
    table.Class<UIGameDialogPart>("UIGameDialogPart")
        .Field("Owner", &UIGameDialogPart::Owner)
        .Field("PanelRect", &UIGameDialogPart::PanelRect)
        .Field("DialogTemplate", &UIGameDialogPart::DialogTemplate)
        .Field("MonologTemplate", &UIGameDialogPart::MonologTemplate)
        .Field("TransferItemTemplate", &UIGameDialogPart::TransferItemTemplate)
        .Field("UnknownItemIcon", &UIGameDialogPart::UnknownItemIcon);
}

} // namespace Assets::Scripts::Core::UI
