/*
 * Answers questions about a type with a trimmed copy of the description that its class registered.
 * The other functions only choose flags for `describeTypeWithFlags`, which picks a side of the
 * class, empties the lists that were not asked for and then drops hidden members.
 */
#include "runtime/RuntimeTypeInfo.h"

#include "common/system/ClassType.h"

namespace runtime {

TypeDescription RuntimeTypeInfo::describeType(const Value& target) {
    return describeTypeWithFlags(target, FLAG_STANDARD_FLAGS);
}

TypeDescription RuntimeTypeInfo::describeInstance(const Class& type) {
    // A class reference would otherwise be described by its statics, so the flag asks for the side
    // of its objects.
    return describeTypeWithFlags(type, FLAG_STANDARD_FLAGS | FLAG_INSTANCE_SIDE);
}

TypeDescription RuntimeTypeInfo::describeClass(const Class& type) {
    return describeType(type);
}

TypeDescription RuntimeTypeInfo::describeTypeWithFlags(const Value& target, unsigned flags) {
    const Class* found = common::system::ClassType::getAsClass(target);
    // Null has no class, and so no description.
    if (!found) throw TypeError("no value has no class");
    const Class& type = *found;
    // True only when the target is the class reference itself and the instance side was not
    // requested.
    const bool statics = target.object() == &type && !(flags & FLAG_INSTANCE_SIDE);
    // A copy, so the trimming below leaves the registered description whole.
    TypeDescription description = statics ? type.staticsSide() : type.instanceSide();

    Traits& traits = description.traits;
    // A list survives only if its own flag and `FLAG_INCLUDE_TRAITS` are both set: 8 alone empties
    // the variables, 8 + 256 keeps them.
    const auto keep = [&](unsigned flag, auto& list) {
        if (!(flags & FLAG_INCLUDE_TRAITS) || !(flags & flag)) list.clear();
    };
    keep(FLAG_INCLUDE_BASES, traits.bases);
    keep(FLAG_INCLUDE_INTERFACES, traits.interfaces);
    keep(FLAG_INCLUDE_CONSTRUCTOR, traits.constructor);
    keep(FLAG_INCLUDE_VARIABLES, traits.variables);
    keep(FLAG_INCLUDE_ACCESSORS, traits.accessors);
    keep(FLAG_INCLUDE_METHODS, traits.methods);
    keep(FLAG_INCLUDE_METADATA, traits.metadata);
    const Class* root = &Class::builtIn(Class::BuiltIn::Object);
    for (auto* members : {&traits.variables, &traits.accessors, &traits.methods}) {
        // What the flags hide: the methods in a namespace, and the members that every object has from `Object`.
        std::erase_if(*members, [&](const MemberDescription& member) {
            return ((flags & FLAG_HIDE_NAMESPACED_METHODS) && members == &traits.methods && member.uri) ||
                   ((flags & FLAG_HIDE_OBJECT) && member.declaredBy == root);
        });
        // Tags of members obey the same flag as tags of the class.
        for (MemberDescription& member : *members)
            keep(FLAG_INCLUDE_METADATA, member.metadata);
    }
    return description;
}

}
