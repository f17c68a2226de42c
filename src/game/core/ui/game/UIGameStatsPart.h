#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "host/core/Vector2.h"
#include "nodus/base/GuidEx.h"
#include "nodus/base/Subscription.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace Assets::Scripts::LevelObjects::Models::HeroMisc {
class HeroModel;
class InventoryItem;
}

namespace Assets::Scripts::Core::UI {

class UIGamePanel;
enum class UIGamePanel_ViewMode : std::int32_t;

// A pulse of a transform's scale: up to Factor over the first half of Duration and back to 1 over the second,
// then the component disables itself.
class UIScaleEffect : public Host::SceneComponent {
public:
    float Duration = 0.1f;
    float Factor = 1.2f;
    Host::Transform* Transform = nullptr;

    void Activate();
    // The scale after the time since activation.
    float ScaleAt(float time) const;

    static void Declare(ClassTable& table);

protected:
    void Update() override;

private:
    float mTimer = 0.0f;
};

// One icon of the carried items' row.
class UIGameStatsPanel_LootItemView : public Host::SceneComponent {
public:
    Host::RectTransform* RectTransform = nullptr;
    Host::Image* StrokeImg = nullptr;
    Host::Image* IconImg = nullptr;
    Host::Image* ColorMaskImg = nullptr;

    void Icon(Host::Sprite* sprite);
    // The mask image is shown only with a sprite.
    void ColorMask(Host::Sprite* sprite);
    void Color(const Host::Color& color);

    static void Declare(ClassTable& table);
};

// The label flashed when a secret is found: ViewTime fully visible, then fading out over FadeOutTime.
class UIGameStatsPart_SecretFoundLabel : public Host::SceneComponent {
public:
    float ViewTime = 2.0f;
    float FadeOutTime = 1.0f;
    // Their colours keep; only the alpha follows the label.
    std::vector<Host::Graphic*> NestedControls;

    void Show();

    static void Declare(ClassTable& table);

protected:
    void Update() override;

private:
    void Alpha(float alpha);

    float mTimer = 0.0f;
};

// The run's timer, loot counter and an icon per carried key, quest item and card on the play screen, and
// the secret-found label.
class UIGameStatsPart : public Host::SceneComponent {
public:
    static constexpr std::string_view DefaultCurrencyLabel = "0";
    static constexpr std::string_view DefaultElapsedTimeLabel = "00:00";

    // Template-set.
    UIGamePanel* Owner = nullptr;
    Host::RectTransform* TimerPanelRoot = nullptr;
    Host::Text* ElapsedTimeTxt = nullptr;
    Host::Text* CurrencyTxt = nullptr;
    UIScaleEffect* CurrencyScaleEffect = nullptr;
    Host::RectTransform* LootRoot = nullptr;
    UIGameStatsPanel_LootItemView* LootItemViewTemplate = nullptr;
    UIGameStatsPart_SecretFoundLabel* SecretFoundLabel = nullptr;
    Host::Vector2 LootItemSize{80.0f, 80.0f};
    Host::Vector2 LootItemSpacing{10.0f, 0.0f};
    Host::Vector2 MinPadding{10.0f, 10.0f};
    Host::Vector2 MaxPadding{10.0f, 10.0f};

    void ManualAwake();
    // Follows the level's hero and reconciles the icons with its inventory without a pulse.
    void OnShow();
    void OnDeactivate();
    // Normal shows the timer panel.
    void ChangeViewMode(UIGamePanel_ViewMode mode);
    bool Visibility() const;
    void Visibility(bool visible);
    void ShowSecretFoundLabel(const Nodus::GuidEx& secretId);
    // The spendable loot of the progress.
    void UpdateLoot();

    // Writes the whole seconds into the timer text when they changed.
    void ShowElapsedSeconds(std::int32_t seconds);
    std::size_t IconCount() const { return mLootItems.size(); }
    // The items with an icon, in row order.
    const LevelObjects::Models::HeroMisc::InventoryItem* IconItem(std::size_t index) const {
        return mLootItems[index].first;
    }
    UIGameStatsPanel_LootItemView* IconOf(const LevelObjects::Models::HeroMisc::InventoryItem* item) const;

    static void Declare(ClassTable& table);

protected:
    void Update() override;

private:
    using Item = LevelObjects::Models::HeroMisc::InventoryItem;

    void Unsubscribe();
    void OnInventoryChanged(Item* changed);
    void AddIcon(Item* item, Host::Sprite* icon, Host::Sprite* mask, const Host::Color* color);
    void OnCountChanged(Item* item);
    void LayOut();

    std::vector<std::pair<Item*, UIGameStatsPanel_LootItemView*>> mLootItems;
    Item* mEquipmentInventoryItem = nullptr;
    LevelObjects::Models::HeroMisc::HeroModel* mTargetHero = nullptr;
    bool mForceUpdateItems = false;
    std::array<char, 5> mElapsedTimeText{'0', '0', ':', '0', '0'};
    std::int32_t mPreviousElapsedSecondsValue = 0;
    Nodus::Subscription mInventoryChanged;
    Nodus::Subscription mStartDestruction;
    Nodus::Subscription mCountChanged;
};

} // namespace Assets::Scripts::Core::UI
