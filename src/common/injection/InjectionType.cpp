/*
 * Reads a class's reflection data once for the tagged members an injector must fill. `of` keeps
 * the result in a cache storage under the class, so later injections of that class skip the walk.
 */
#include "common/injection/InjectionType.h"

#include "common/system/Cache.h"
#include "common/system/Type.h"

namespace common::injection {

using namespace system::reflection;

void InjectionType::describe(Describe<InjectionType>& type) {
    type.base<TypeObject, IDisposable>();
}

const InjectionType& InjectionType::of(const Class& type) {
    static const auto known = system::Cache::storageOf(classOf<InjectionType>(), "-info");
    return known->obtain<InjectionType>(type, type);
}

InjectionType::InjectionType(const Class& type) {
    const system::Type& members = system::Type::of(type);
    for (const Field* field : members.fields())
        addIfTagged(*field);
    for (const Property* property : members.getProperties(&Access::READWRITE))
        addIfTagged(*property);
}

void InjectionType::addIfTagged(const Member& member) {
    const std::vector<MetaData> tags = member.getMetaData(Tag::INJECT);
    // A member without a declared type is passed over, since the type is what its provider is
    // looked up by.
    if (tags.empty() || !member.type()) return;
    std::string id;
    // When several arguments give a name, the last one read wins. With none, the id stays empty
    // and asks for the unnamed mapping.
    for (const MetaData& tag : tags)
        for (const Argument& argument : tag.getArgument(Args::NAME))
            id = argument.value;
    points_.push_back({member.type(), member.name(), id, member});
}

}
