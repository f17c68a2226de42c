#pragma once

#include "host/services/IStorePages.h"

#include <string>
#include <vector>

namespace Host {

// No store application: the addresses asked for are kept, in order, for tests and the runner to read.
class OfflineStorePages final : public IStorePages {
public:
    void OpenStorePage(std::string_view address) override { mOpened.emplace_back(address); }

    const std::vector<std::string>& Opened() const { return mOpened; }

private:
    std::vector<std::string> mOpened;
};

} // namespace Host
