/*
 * Keeps the registry of runtime classes and takes each class from declaration to description.
 * Declaring records little more than the name, the C++ type and the describer; the describer runs
 * at the first question about traits, so classes can be declared in any order and refer to each
 * other. Registered classes are not deleted, which keeps references to them good. Lookups go by
 * C++ type, by an object's dynamic type or by qualified name.
 */
#include "common/system/Class.h"

#include "base/Errors.h"
#include "common/system/reflection/ClassBuilder.h"
#include "common/system/text/StringUtil.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace common::system {

namespace {

struct Registry {
    std::vector<const Class*> classes;
    // Keyed by the address of the type information, so a type must have the same address wherever
    // it is declared or looked up.
    std::unordered_map<const std::type_info*, const Class*> byType;
    // The names are views into the strings of the classes themselves, which therefore must not
    // change.
    std::map<std::string_view, const Class*> byName;
};

/// Never destroyed: classes announce themselves before `main`, and static objects may ask for them after it.
Registry& registry() {
    static Registry& instance = *new Registry;
    return instance;
}

/// "game::records::CardRecord" becomes "game.records::CardRecord".
std::string qualify(const std::string& cppName) {
    // The search starts at the first "<", so that a "::" among template arguments is not taken for
    // the cut: "a::Box<b::C>" is cut after "a". Without a "<" the last "::" counts.
    const auto cut = cppName.rfind("::", cppName.find('<'));
    if (cut == std::string::npos) return cppName;
    return text::StringUtil::replace(cppName.substr(0, cut), "::", ".") + cppName.substr(cut);
}

bool holds(const std::vector<const Class*>& classes, const Class& wanted) {
    return std::find(classes.begin(), classes.end(), &wanted) != classes.end();
}

}

Class::Class(std::string qualifiedName) : qualifiedName_(std::move(qualifiedName)) {
    instanceSide_.name = staticsSide_.name = qualifiedName_;
    staticsSide_.isStatic = true;
    registry().classes.push_back(this);
    // If a name is registered twice, `emplace` leaves the first class in place.
    registry().byName.emplace(qualifiedName_, this);
}

const Class& Class::builtIn(BuiltIn kind) {
    static const auto classes = [] {
        // The order must match that of `BuiltIn`, whose values are used as indexes into this list.
        const char* const names[] = {"int",   "uint",     "Number", "String", "Boolean", "Object",    "Array",
                                     "Class", "Function", "Date",   "XML",    "XMLList", "Dictionary"};
        std::array<Class*, std::size(names)> made;
        for (std::size_t i = 0; i < made.size(); ++i)
            made[i] = new Class(names[i]);
        for (const BuiltIn dynamic : {BuiltIn::Object, BuiltIn::Array, BuiltIn::Map})
            made[std::size_t(dynamic)]->instanceSide_.isDynamic = true;
        // Lets `Class::of` answer for an object that is itself a `Class`.
        registry().byType[&typeid(Class)] = made[std::size_t(BuiltIn::Class)];
        return made;
    }();
    return *classes[std::size_t(kind)];
}

const Class& Class::vectorOf(const Class& element) {
    const std::string name = std::string(VECTOR) + "<" + element.qualifiedName() + ">";
    // The name serves as the key, so one element class always gives the same list class, which can
    // then be compared by address.
    const auto known = registry().byName.find(name);
    if (known != registry().byName.end()) return *known->second;
    auto* list = new Class(name);
    list->elementClass_ = &element;
    return *list;
}

const Class& Class::declare(const std::type_info& type, Describer describer, bool isAbstract, bool isFinal) {
    // Registers the built-in classes first. As a name stays with its first owner, no declared
    // class can take theirs.
    builtIn(BuiltIn::Object);
    // The reference into the map stays good while the class is made. Declaring the type again
    // returns the first class and ignores the other arguments.
    const Class*& slot = registry().byType[&type];
    if (slot) return *slot;

    auto* made = new Class(qualify(nameOf(type)));
    const std::string_view name = made->name();
    made->cppType_ = &type;
    made->describer_ = describer;
    // An abstract `IThing` counts as an interface; an abstract `Item` does not, because its second
    // letter is lower case, and neither does an `IThing` that can be built.
    made->isInterface_ = isAbstract && name.size() > 1 && name[0] == 'I' && name[1] >= 'A' && name[1] <= 'Z';
    made->instanceSide_.isFinal = isFinal;
    return *(slot = made);
}

const Class& Class::of(const Object& object) {
    const auto found = registry().byType.find(&typeid(object));
    if (found == registry().byType.end()) throw ReferenceError(nameOf(typeid(object)) + " does not describe itself");
    return *found->second;
}

const Class* Class::named(std::string_view qualifiedName) {
    builtIn(BuiltIn::Object);
    const auto found = registry().byName.find(qualifiedName);
    if (found != registry().byName.end()) return found->second;

    // A typed list is registered when it is first spoken of.
    const std::string opening = std::string(VECTOR) + "<";
    if (!qualifiedName.starts_with(opening) || !qualifiedName.ends_with('>')) return nullptr;
    // Strips the opening and the final ">" and looks up the rest the same way, so nested lists are
    // resolved from the inside out. An unknown element gives null and registers nothing.
    const Class* element = named(qualifiedName.substr(opening.size(), qualifiedName.size() - opening.size() - 1));
    return element ? &vectorOf(*element) : nullptr;
}

std::vector<const Class*> Class::all() {
    // A copy, so that classes registered during a walk over the result do not disturb it.
    return registry().classes;
}

std::string_view Class::packageName() const {
    // "a.b::C" gives "a.b", and a name without "::" gives an empty package.
    const auto cut = qualifiedName_.find("::");
    return std::string_view(qualifiedName_).substr(0, cut == std::string::npos ? 0 : cut);
}

std::string_view Class::name() const {
    const auto cut = qualifiedName_.find("::");
    return std::string_view(qualifiedName_).substr(cut == std::string::npos ? 0 : cut + 2);
}

bool Class::isA(const Class& other) const {
    // Describes the class first, so a class whose description fails throws here even when compared
    // with itself.
    const runtime::Traits& traits = instanceSide().traits;
    return this == &other || holds(traits.bases, other) || holds(traits.interfaces, other);
}

void Class::describe() const {
    if (described_) return;
    // Built-in classes and typed lists have no C++ type recorded and pass without a describer, as
    // do interfaces.
    if (cppType_ && !describer_ && !isInterface_) throw ReferenceError(qualifiedName_ + " does not describe itself");
    // A class that describes itself wrongly stays undescribed, so that every use of it fails alike.
    const runtime::TypeDescription instanceSide = instanceSide_, staticsSide = staticsSide_;
    // Set before the describer runs, so that a describer that leads back to this class returns at
    // once instead of recursing. Until the describer ends, such a caller sees an incomplete
    // description.
    described_ = true;
    try {
        // Put in place before the describer runs, so `Object` is a base even of a class that has
        // no describer.
        if (!isInterface_ && !is(BuiltIn::Object)) instanceSide_.traits.bases = {&builtIn(BuiltIn::Object)};
        reflection::ClassBuilder builder(*this);
        if (describer_) describer_(builder);
    } catch (...) {
        // Puts back the copies taken above, so that no half-made description remains and the next
        // use runs the describer again.
        described_ = false;
        instanceSide_ = instanceSide;
        staticsSide_ = staticsSide;
        factory_ = nullptr;
        throw;
    }
}

const runtime::TypeDescription& Class::instanceSide() const {
    describe();
    return instanceSide_;
}

const runtime::TypeDescription& Class::staticsSide() const {
    describe();
    return staticsSide_;
}

Value Class::construct(Arguments arguments) const {
    describe();
    // A described factory comes first and is the only one to receive the arguments; the default
    // factory and the built-in containers ignore them.
    if (factory_) return factory_(arguments);
    if (defaultFactory_) return defaultFactory_({});
    if (elementClass_ || is(BuiltIn::Array)) return Value::array({}, elementClass_ ? this : nullptr);
    if (is(BuiltIn::Object) || is(BuiltIn::Map)) return Value::map();
    throw TypeError(qualifiedName_ + (isInterface_ ? " is an interface and cannot be made"
                                                   : " does not describe a constructor to be made with"));
}

std::string Class::toString() const {
    return "[class " + std::string(name()) + "]";
}

}
