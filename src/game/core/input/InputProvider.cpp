#include "game/core/input/InputProvider.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/input/InputManager.h"
#include "nodus/base/Exceptions.h"

namespace Assets::Scripts::Core::Input {

void InputProvider::ManagedAwake(InputManager& inputManager) {
    inputManager.AddProvider(this);
    mInputManager = &inputManager;
}

void InputProvider::ManagedDestroy() {
    if (!mInputManager) return;
    InputManager& manager = *mInputManager;
    mInputManager = nullptr;
    manager.RemoveProvider(this);
}

void InputProvider::ResetAllInputActions() {
    mInputAction = InputAction::None;
    if (mInputManager) mInputManager->SetAction(this, mInputAction);
}

std::string_view InputProvider::GetStringValue(ProviderType type) {
    const auto index = static_cast<std::size_t>(type);
    if (index >= ProviderAsStringAssociations.size()) throw Nodus::IndexOutOfRangeException();
    return ProviderAsStringAssociations[index];
}

std::string InputProvider::ToString() const {
    return attached() ? name() : std::string("InputProvider");
}

void InputProvider::Update() {
    if (mInputActionChanged && mInputManager) mInputManager->SetAction(this, mInputAction);
}

void InputProvider::OnDestroy() {
    ManagedDestroy();
}

void InputProvider::Declare(ClassTable& table) {
    table.Class<InputProvider>("InputProvider");
}

} // namespace Assets::Scripts::Core::Input
