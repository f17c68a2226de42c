#pragma once

#include "support/HeroFixture.h"
#include "support/LevelDriver.h"

#include "game/core/gameplay/Level.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "game/levelobjects/models/common/ports/PortListener.h"
#include "game/levelobjects/models/heromisc/inventory/InventoryItems.h"
#include "game/utils/BoundsRect.h"
#include "host/content/Instantiate.h"
#include "host/content/Resources.h"
#include "host/engine/Loop.h"
#include "nodus/step/Step.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace InteractionTests {

namespace Models = Assets::Scripts::LevelObjects::Models;
namespace Common = Models::Common;
namespace HeroMisc = Models::HeroMisc;
using HeroTests::InputAction;
using HeroMisc::HeroInteraction;
using HeroMisc::HeroInteractionType;
using HeroMisc::IInteractingObject;

using LevelTests::LevelDriver;

// The hero room with objects of the content's templates placed in it, run frame by frame with one fixed step
// per frame, and a journal of what the hero's interaction part announced and the out-ports signalled, each
// with the level time.
class InteractionTest : public HeroTests::HeroTest {
protected:
    InteractionTest() { engine.loop().SetFrameLength(Nodus::Step::DeltaTime); }
    // The level goes first: its teardown still reaches the journal.
    ~InteractionTest() override {
        TearDownLevel();
        mListeners.clear();
    }

    // A copy of the template under the level's root, named and placed; before Start.
    template <class T> T& Place(const std::string& path, const std::string& name, float x, float y = 1.5f) {
        return LevelTests::PlaceTemplate<T>(engine, *level, path, name, x, y);
    }

    static Assets::Scripts::Utils::BoundsRect& RectOf(Common::Model& model) {
        return *model.sceneObject().GetComponent<Assets::Scripts::Utils::BoundsRect>();
    }

    // The room is loaded by Load; this wakes it and starts the journal.
    void Start() {
        level->ManualAwake();
        interaction = hero->InteractionPart;
        auto* driver = Host::SceneObject::Create("Driver", &level->transform())->AddComponent<LevelDriver>();
        driver->Target = level;
        interaction->OnReadyToInteractObjectChanged.Add(
            [this](IInteractingObject* object) { journal.push_back("ready " + NameOf(object)); });
        interaction->OnInteractionStateChanged.Add([this](IInteractingObject* object, HeroInteractionType type) {
            journal.push_back("state " + std::to_string(static_cast<int>(type)) + " " + NameOf(object));
            times.push_back(Now());
        });
    }

    // Journals every high call of the out-port as "<object>.<port> <text argument>".
    void Listen(Common::OutPort* port, const std::string& name) {
        ASSERT_NE(port, nullptr);
        auto listener = std::make_unique<Common::PortListener>(
            Common::PortListener::HighLabel([this, name](const Common::PortArgument& argument) {
                const auto* text = std::get_if<std::string>(&argument);
                const auto* id = std::get_if<Nodus::GuidEx>(&argument);
                std::string line = "port " + name;
                if (text != nullptr) line.append(" ").append(*text);
                if (id != nullptr) line.append(" ").append(id->ToString());
                journal.push_back(std::move(line));
                times.push_back(Now());
            }));
        port->AddPort(listener.get());
        mListeners.push_back(std::move(listener));
    }

    static std::string NameOf(IInteractingObject* object) {
        const auto* model = dynamic_cast<const Common::Model*>(object);
        return model != nullptr ? model->sceneObject().name() : std::string("none");
    }

    float Now() const { return level->Step() != nullptr ? level->Step()->Time() : 0.0f; }
    void Frames(int count) { RunFrames(count); }
    // The hero's machine with health enough to take hits for as long as a test goes on.
    static std::string HardyHeroDefinition() {
        nlohmann::json definition = HeroDefinition();
        for (auto& parameter : definition["Storage"])
            if (parameter["Name"] == "Health") parameter["StartingValue"] = 1000.0;
        return definition.dump();
    }
    // Steps until the hero has taken a hit, at most the count; the steps it took (the count when none came).
    int TickUntilHit(int count = 200) {
        int steps = 0;
        while (steps < count && !hero->DamageInfo().has_value()) {
            Tick();
            ++steps;
        }
        return steps;
    }
    // Frames until the journal holds the entry, at most the count; the entry's level time.
    float FramesUntil(const std::string& entry, int count = 400) {
        for (int i = 0; i < count; ++i) {
            if (Journalled(entry)) return TimeOf(entry);
            RunFrames(1);
        }
        ADD_FAILURE() << "never journalled: " << entry;
        return -1.0f;
    }
    // The level time of the first state or port entry with that text.
    float TimeOf(const std::string& entry) const {
        std::size_t timed = 0;
        for (const std::string& seen : journal) {
            const bool hasTime = seen.rfind("state ", 0) == 0 || seen.rfind("port ", 0) == 0;
            if (seen == entry) return hasTime && timed < times.size() ? times[timed] : -1.0f;
            if (hasTime) ++timed;
        }
        return -1.0f;
    }
    bool Journalled(const std::string& entry) const {
        return std::find(journal.begin(), journal.end(), entry) != journal.end();
    }
    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
    }

    // The port entries journalled so far, without their "port " prefix; the journal starts again.
    std::vector<std::string> Ports() {
        std::vector<std::string> seen;
        for (const std::string& entry : journal)
            if (entry.rfind("port ", 0) == 0) seen.push_back(entry.substr(5));
        journal.clear();
        times.clear();
        return seen;
    }

    template <class Item> Item* Carried() const {
        for (const auto& entry : hero->Inventory())
            if (auto* item = dynamic_cast<Item*>(entry.get())) return item;
        return nullptr;
    }

    HeroInteraction* interaction = nullptr;
    std::vector<std::string> journal;
    std::vector<float> times;

private:
    std::vector<std::unique_ptr<Common::PortListener>> mListeners;
};

} // namespace InteractionTests
