#pragma once

#include "host/content/Asset.h"

#include <cstdint>
#include <span>
#include <string>
#include <utility>

namespace Host {

// A content file taken as it is: read as text (UTF-8) or as bytes.
class TextAsset final : public Asset {
public:
    TextAsset() = default;
    explicit TextAsset(std::string content) : mContent(std::move(content)) {}

    const std::string& text() const { return mContent; }
    std::span<const std::uint8_t> bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(mContent.data()), mContent.size()};
    }

private:
    std::string mContent;
};

} // namespace Host
