#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/ui/UIPanel.h"
#include "game/core/ui/cloud/IUIPanelWithChoice.h"

#include <cstdint>

namespace Assets::Scripts::Core::UI {

class UIBackground;
class UIButton;

// The choice a control or Esc reports, if any.
enum class UIChoice : std::int32_t { None = 0, Continue = 1, Cancel = 2 };

// Whether a control returns to the previous panel before it reports, and with what as userData.
enum class UIChoiceReturn : std::int32_t { Stay = 0, Plain = 1, WithDialog = 2, WithClickedControl = 3 };

// The base of the dialogs that report a choice. Esc returns with the dialog as userData and then reports the
// dialog's Esc choice, unless the dialog ignores Esc altogether; a control that both returns and reports
// returns first, so a handler sees the dialogs already hidden.
class UIChoicePanel : public UIPanel, public IUIPanelWithChoice {
public:
    void OnInputActionStarted(Input::InputAction actions) override;

    static void Declare(ClassTable& table);

protected:
    UIChoicePanel(UIChoice escape, bool escapeIgnored) : mEscape(escape), mEscapeIgnored(escapeIgnored) {}

    void OnHideByEscape() override;
    void Report(UIChoice choice);
    // The control's click returns as told, then reports the choice.
    void OnClickChoose(UIControl* control, UIChoiceReturn back, UIChoice choice);

private:
    UIChoice mEscape;
    bool mEscapeIgnored;
};

// A warning that asks for confirmation: the background, close and cancel return and report Cancel; confirm
// only reports Continue and leaves the dialog up for what comes next.
class UIWarningChoicePanel : public UIChoicePanel {
public:
    // Template-set.
    UIBackground* Background = nullptr;
    UIButton* CloseBtn = nullptr;
    UIButton* CancelBtn = nullptr;
    UIButton* ConfirmBtn = nullptr;

    static void Declare(ClassTable& table);

protected:
    explicit UIWarningChoicePanel(UIChoiceReturn cancelReturn)
        : UIChoicePanel(UIChoice::Cancel, false), mCancelReturn(cancelReturn) {}
    void OnCreated() override;

private:
    UIChoiceReturn mCancelReturn;
};

// A message with one button, which returns as told and reports its choice.
class UIMessageChoicePanel : public UIChoicePanel {
public:
    // Template-set.
    UIButton* ConfirmBtn = nullptr;

    static void Declare(ClassTable& table);

protected:
    UIMessageChoicePanel(UIChoiceReturn confirmReturn, UIChoice confirm, UIChoice escape, bool escapeIgnored)
        : UIChoicePanel(escape, escapeIgnored), mConfirmReturn(confirmReturn), mConfirm(confirm) {}
    void OnCreated() override;

private:
    UIChoiceReturn mConfirmReturn;
    UIChoice mConfirm;
};

} // namespace Assets::Scripts::Core::UI
