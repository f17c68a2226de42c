#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Assets::Scripts::Common::Shared {

// Marks a class as the factory of an object type. A registered class carries it as a type mark
// (TypeBuilder::Mark(FactoryAttribute("Model").ToMark())); the object type is named by its registered name.
class FactoryAttribute {
public:
    explicit FactoryAttribute(std::string objectType) : mObjectType(std::move(objectType)) {}

    const std::string& ObjectType() const { return mObjectType; }

    // "Factory:" and the object type.
    std::string ToMark() const;
    // The attribute of a mark made by ToMark; none for any other mark.
    static std::optional<FactoryAttribute> FromMark(std::string_view mark);

private:
    std::string mObjectType;
};

} // namespace Assets::Scripts::Common::Shared
