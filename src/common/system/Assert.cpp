/*
 * Checks arguments: a check that holds returns without effect, and one that does not throws.
 * `fail` chooses between the caller's message and a default text for all checks but `notAbstract`,
 * which raises its own kind of error. Questions about classes are passed on to the reflection
 * types, and the checks that need a value's class rule out null before they ask for it.
 */
#include "common/system/Assert.h"

#include "common/system/ClassType.h"
#include "common/system/text/StringUtil.h"

#include <algorithm>

namespace common::system {

namespace {

/// "[common.system::Assert]", taken from the registry once.
const std::string& prefix() {
    static const std::string text = "[" + classOf<Assert>().qualifiedName() + "]";
    return text;
}

// The caller's message is used as it stands; only the default text gets the class prefix.
[[noreturn]] void fail(std::string_view message, const std::string& defaultText) {
    throw errors::IllegalArgumentError(message.empty() ? prefix() + defaultText : std::string(message));
}

std::string quoted(const Value& value) {
    return '"' + value.toString() + '"';
}

}

void Assert::isTrue(bool expression, std::string_view message) {
    if (!expression) fail(message, "[isTrue] - this expression must be true");
}

void Assert::notAbstract(const Object& instance, const Class& abstractClass, std::string_view message) {
    // `Class::of` goes by the dynamic type, and while a base constructor runs, that is the base.
    // Called from there, the check would therefore refuse subclasses too.
    if (Class::of(instance) != abstractClass) return;
    if (!message.empty()) throw errors::AbstractClassError(std::string(message));
    throw errors::AbstractClassError("AbstractClassError: " + prefix() + "[notAbstract] - " +
                                     abstractClass.qualifiedName() +
                                     " instance is an instance of an abstract class, cannot be instantiated");
}

void Assert::notNull(const Value& object, std::string_view message) {
    if (object.isNone()) fail(message, "[notNull] - this argument is required; it must not null");
}

void Assert::instanceOf(const Value& object, const Class& type, std::string_view message) {
    // Null is an instance of nothing and fails before its class is looked up. A base class or an
    // implemented interface of the value's class is accepted.
    if (object.isNone() || !ClassType::getClass(object)->isA(type))
        fail(message, "[instanceOf] - this argument is not of type " + quoted(type));
}

void Assert::equalsClassOrSubclassOf(const Class& type, const Class& parentType, std::string_view message) {
    // Equality is tested separately, so the same class passes whatever `isExtendedClass` answers
    // for it. The default text has the same tag as that of `subclassOf`.
    if (type != parentType && !Type::of(type).isExtendedClass(&parentType))
        fail(message, "[subclassOf] - this argument is not a subclass of " + quoted(parentType));
}

void Assert::subclassOf(const Class& type, const Class& parentType, std::string_view message) {
    if (!Type::of(type).isExtendedClass(&parentType))
        fail(message,
             "[subclassOf] - " + type.qualifiedName() + ", this argument is not a subclass of " + quoted(parentType));
}

void Assert::implementationOf(const Value& object, const Class& interfaceType, std::string_view message) {
    // Null fails here as well, without a look at its type.
    if (object.isNone() || !ClassType::getInstanceType(object).isImplementedInterface(&interfaceType))
        fail(message, "[implementationOf] - this argument does not implement the interface " + quoted(interfaceType));
}

void Assert::hasText(std::optional<std::string_view> string, std::string_view message) {
    if (text::StringUtil::isEmpty(string))
        fail(message, "[hasText] - this String argument must have text; it must not be null, empty or blank");
}

void Assert::collectionContains(const Value& colletion, const Value& item, std::string_view message) {
    const Value::Array& elements = colletion.elements();
    // Text is searched for the item's string form, while other collections compare whole elements:
    // "abc" contains "b", but a list holding just "abc" does not.
    const bool found = colletion.isText() ? colletion.text().find(item.toString()) != std::string_view::npos
                                          : std::find(elements.begin(), elements.end(), item) != elements.end();
    if (!found)
        fail(message, "[collectionContains] - this collection argument does not contain the item " + quoted(item));
}

void Assert::containsKey(const Value& object, const Value& key, std::string_view message) {
    // For an object, the key must name a member that its type knows, whatever value the member
    // has. Other values are asked for the key itself.
    const bool found = object.isObject() ? ClassType::getType(object)->getMember(key.toString()) != nullptr
                                         : object.has(key.toString());
    if (!found) fail(message, "[containsKey] - this object argument does not contain the key " + quoted(key));
}

void Assert::isNotInterface(const Class& type, std::string_view message) {
    if (type.isInterface()) fail(message, "[isNotInterface] - this argument should not be an interface");
}

}
