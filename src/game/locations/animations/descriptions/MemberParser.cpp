/*
 * Converts attribute text into typed values once, and replays them on any number of objects.
 * `MemberParser::add` picks a method call or a plain write by looking the name up in the class.
 */
#include "game/locations/animations/descriptions/MemberParser.h"

#include "common/system/ClassType.h"

namespace game::locations {

using common::system::ClassType;
using common::system::reflection::Method;

namespace {

Value argumentsOf(const Method& method, std::string_view text) {
    Value arguments;
    if (text.empty()) return arguments;
    const std::vector<std::string> pieces = StringUtil::split(text, ",");
    // Surplus pieces are dropped and absent ones are not filled in: for two parameters, "1,2,3"
    // gives two arguments and "1" gives one.
    for (std::size_t i = 0; i < std::min(pieces.size(), method.parameters().size()); ++i)
        arguments.push(ClassType::cast(pieces[i], method.parameters()[i].type));
    return arguments;
}

}

const std::string& PropertyValue::name() const {
    return member_.name();
}

void PropertyValue::apply(Object& target) const {
    member_.writeValue(target, value_);
}

void FunctionValue::apply(Object& target) const {
    // The cast holds because `add` makes a `FunctionValue` only from a `Method`, with an argument
    // list as its value. Keep to that when creating one elsewhere.
    static_cast<const Method&>(member_).invokeOn(target, value_.elements());
}

PropertyValue& MemberParser::add(PropertyValues& toList, const Class& type, std::string_view memberName,
                                 std::string_view value) {
    const common::system::Type& members = common::system::Type::of(type);
    // Methods are looked up first, so a method wins over a writable member of the same name.
    if (const Method* method = members.getMethod(memberName))
        return *toList.emplace_back(make<FunctionValue>(*method, argumentsOf(*method, value)));
    const auto* member = members.getMember(memberName);
    if (!member || !member->canWrite())
        throw ArgumentError(formatString("{0} has no attribute \"{1}\"", type.name(), memberName));
    return *toList.emplace_back(make<PropertyValue>(*member, ClassType::cast(value, member->type())));
}

}
