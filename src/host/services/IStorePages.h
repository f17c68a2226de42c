#pragma once

#include <string_view>

namespace Host {

// The store application of the platform, opened at an address: the game's rating page or its store page.
class IStorePages {
public:
    virtual ~IStorePages() = default;

    virtual void OpenStorePage(std::string_view address) = 0;

protected:
    IStorePages() = default;
    IStorePages(const IStorePages&) = default;
    IStorePages& operator=(const IStorePages&) = default;
};

} // namespace Host
