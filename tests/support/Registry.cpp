#include "support/Registry.h"

#include <cxxabi.h>

namespace tests {

namespace {

/// The type information of a class lists its direct bases: none, one, or several.
bool derivesFrom(const std::type_info& type, const std::type_info& base) {
    if (type == base) return true;
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type))
        return derivesFrom(*single->__base_type, base);
    const auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&type);
    for (unsigned i = 0; several && i < several->__base_count; ++i)
        if (derivesFrom(*(several->__base_info + i)->__base_type, base)) return true;
    return false;
}

/// Describes every class; `refused` gets the error of each class whose description fails.
std::vector<const Class*> describeAll(std::vector<std::string>& refused) {
    // Describing a class declares the classes of its members, so go on until no more turn up.
    std::vector<const Class*> classes, described;
    for (std::size_t done = 0; (classes = Class::all()).size() > done;)
        for (; done < classes.size(); ++done) {
            try {
                classes[done]->instanceSide();
            } catch (const std::exception& error) {
                refused.emplace_back(error.what());
                continue;
            }
            described.push_back(classes[done]);
        }
    return described;
}

}

std::vector<const Class*> allClasses() {
    std::vector<std::string> refused;
    return describeAll(refused);
}

std::vector<std::string> refusedDescriptions() {
    std::vector<std::string> refused;
    describeAll(refused);
    return refused;
}

std::vector<std::string> wronglyDescribedBases() {
    const std::vector<const Class*> classes = allClasses();
    std::vector<std::string> wrong;
    for (const Class* type : classes)
        for (const Class* other : classes)
            if (type->cppType() && other->cppType() && derivesFrom(*type->cppType(), *other->cppType()) &&
                !type->isA(*other))
                wrong.push_back(type->qualifiedName() + " does not describe its base " + other->qualifiedName());
    return wrong;
}

}
