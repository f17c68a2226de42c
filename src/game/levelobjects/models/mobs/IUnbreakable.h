#pragma once

namespace Assets::Scripts::LevelObjects::Models::Mobs {

// An object that may be set to ignore all damage; while it does, it arms no snare either.
class IUnbreakable {
public:
    virtual ~IUnbreakable() = default;
    virtual bool GetUnbreakable() const = 0;
    virtual void SetUnbreakable(bool value) = 0;
};

// Whether the object is one that may ignore all damage and is set to: the walkers leave it alone.
template <class T> bool IsSetUnbreakable(const T* object) {
    const auto* unbreakable = dynamic_cast<const IUnbreakable*>(object);
    return unbreakable != nullptr && unbreakable->GetUnbreakable();
}

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
