/*
 * Converts a factory mark to text and back with one shared prefix, so "Factory:Model" is read as
 * the object type "Model".
 */
#include "game/common/shared/FactoryAttribute.h"

namespace Assets::Scripts::Common::Shared {
namespace {

constexpr std::string_view Prefix = "Factory:";

} // namespace

std::string FactoryAttribute::ToMark() const {
    return std::string(Prefix) + mObjectType;
}

std::optional<FactoryAttribute> FactoryAttribute::FromMark(std::string_view mark) {
    if (!mark.starts_with(Prefix)) return std::nullopt;
    return FactoryAttribute(std::string(mark.substr(Prefix.size())));
}

} // namespace Assets::Scripts::Common::Shared
