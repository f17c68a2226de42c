/*
 * Binds two component classes to a class table by string name, so that values set through the
 * table can be read back through plain getters. Both classes keep these members private and
 * register pointers to them in their own Declare, which DeclareSampleTypes calls for both on the
 * table given. The names in the table, not the C++ names, are what content has to use.
 */
#pragma once

#include "host/content/ClassTableFields.h"
#include "host/content/TextAsset.h"
#include "host/core/SceneComponent.h"
#include "host/core/SceneObject.h"

#include <algorithm>
#include <string>
#include <vector>

// The component types that content/scenes/HostSample.json and content/templates/HostSampleCrate.json use.
namespace HostTests {

// Not a SceneComponent itself, so a field of this type refers to a component through an interface
// alone.
class IMarked {
public:
    virtual ~IMarked() = default;
    virtual std::string Label() const = 0;
};

class SampleMarker : public Host::SceneComponent, public IMarked {
public:
    std::string Label() const override { return mLabel; }
    SampleMarker* Partner() const { return mPartner; }
    // Goes up by one at each Awake call, so a missing wake-up and a repeated one both show.
    int awakeCount = 0;

    static void Declare(Host::ClassTable& table) {
        table.Class<SampleMarker>("HostSampleMarker")
            .Field("mLabel", &SampleMarker::mLabel)
            .Field("mPartner", &SampleMarker::mPartner)
            .Mark("Sample");
    }

protected:
    void Awake() override { ++awakeCount; }

private:
    std::string mLabel;
    SampleMarker* mPartner = nullptr;
};

class SampleSpawner : public Host::SceneComponent {
public:
    int count() const { return mCount; }
    // Refuses negative counts, as editor-set properties do.
    void SetCount(int count) { mCount = std::max(0, count); }
    float speed() const { return mSpeed; }
    const std::vector<int>& weights() const { return mWeights; }
    Host::SceneObject* target() const { return mTarget; }
    SampleMarker* goalMarker() const { return mGoalMarker; }
    IMarked* secondMarker() const { return mSecondMarker; }
    Host::SceneObject* crateTemplate() const { return mTemplate; }
    Host::TextAsset* notes() const { return mNotes; }

    static void Declare(Host::ClassTable& table) {
        // Count goes through its setter, so -3 is stored as 0; the other entries are bound
        // straight to their members.
        table.Class<SampleSpawner>("HostSampleSpawner")
            .Property("Count", &SampleSpawner::count, &SampleSpawner::SetCount)
            .Field("mSpeed", &SampleSpawner::mSpeed)
            .Field("mWeights", &SampleSpawner::mWeights)
            .Field("mTarget", &SampleSpawner::mTarget)
            .Field("mGoalMarker", &SampleSpawner::mGoalMarker)
            .Field("mSecondMarker", &SampleSpawner::mSecondMarker)
            .Field("mTemplate", &SampleSpawner::mTemplate)
            .Field("mNotes", &SampleSpawner::mNotes);
    }

private:
    // Starts at 1, which differs from the 0 that a refused negative leaves.
    int mCount = 1;
    float mSpeed = 0.0f;
    std::vector<int> mWeights;
    // This and the pointers below are plain references that the spawner never frees.
    Host::SceneObject* mTarget = nullptr;
    SampleMarker* mGoalMarker = nullptr;
    IMarked* mSecondMarker = nullptr;
    Host::SceneObject* mTemplate = nullptr;
    Host::TextAsset* mNotes = nullptr;
};

inline void DeclareSampleTypes(Host::ClassTable& table) {
    SampleMarker::Declare(table);
    SampleSpawner::Declare(table);
}

} // namespace HostTests
