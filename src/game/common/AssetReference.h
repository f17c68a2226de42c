#pragma once

#include <utility>

namespace Assets::Scripts::Common {

// An editor-model reference to an asset: the stored key and the value the editor put in. Reading the
// value marks the reference loaded; nothing is fetched by the key.
template <class TValue, class TKey> class AssetReference {
public:
    AssetReference() = default;

    const TValue& Value() {
        mLoaded = true;
        return mValue;
    }
    void SetValue(TValue value) { mValue = std::move(value); }

    bool Loaded() const { return mLoaded; }
    const TKey& Data() const { return mData; }
    void SetData(TKey data) { mData = std::move(data); }

protected:
    bool mLoaded = false;
    TKey mData{};
    TValue mValue{};
};

} // namespace Assets::Scripts::Common
