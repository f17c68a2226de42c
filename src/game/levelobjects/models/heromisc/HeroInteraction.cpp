#include "game/levelobjects/models/heromisc/HeroInteraction.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/LevelWorld.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "host/content/ClassTableFields.h"
#include "nodus/base/Exceptions.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/scene/SmScene.h"
#include "nodus/statemachine/storage/SmValueCells.h"

namespace Assets::Scripts::LevelObjects::Models::HeroMisc {

HeroInteraction::HeroInteraction() = default;

HeroInteraction::~HeroInteraction() = default;

bool HeroInteraction::CanInteractNow() const {
    return CanInteract != nullptr && CanInteract->Get();
}

bool HeroInteraction::InInteractionState() const {
    return mInInteractionState != nullptr && mInInteractionState->Get();
}

void HeroInteraction::OnManagedEnable() {
    if (Model == nullptr || Model->World() == nullptr || Model->World()->SmScene() == nullptr)
        throw Nodus::NullReferenceException();
    if (mMachine) mMachine->Dispose();
    mMachine = Model->World()->SmScene()->GetMachine(*this, *Model);
    CanInteract = &mMachine->GetBool("CanInteract");
    mInInteractionState = &mMachine->GetBool("InInteractionState");
    BeginInteraction = &mMachine->GetBool("BeginInteraction");
    EndInteraction = &mMachine->GetBool("EndInteraction");
}

void HeroInteraction::OnManagedDisable() {
    CanInteract = mInInteractionState = BeginInteraction = EndInteraction = nullptr;
    if (mMachine) mMachine->Dispose();
    mMachine.reset();
}

void HeroInteraction::Declare(ClassTable& table) {
    table.Class<HeroInteraction>("HeroInteraction")
        .Field("Model", &HeroInteraction::Model)
        .Field("PushButtonTime", &HeroInteraction::PushButtonTime)
        .Field("PushButtonActionOffset", &HeroInteraction::PushButtonActionOffset)
        .Field("InsertKeyTime", &HeroInteraction::InsertKeyTime)
        .Field("InsertKeyActionOffset", &HeroInteraction::InsertKeyActionOffset)
        .Field("UnknownTime", &HeroInteraction::UnknownTime)
        .Field("UseLevelSelectorTime", &HeroInteraction::UseLevelSelectorTime)
        .Field("UseLevelSelectorActionOffset", &HeroInteraction::UseLevelSelectorActionOffset);
}

} // namespace Assets::Scripts::LevelObjects::Models::HeroMisc
