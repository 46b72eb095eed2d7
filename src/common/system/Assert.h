#pragma once

#include "common/system/Class.h"
#include "common/system/errors/Errors.h"

namespace common::system {

/// Argument checks. Each raises an `IllegalArgumentError` with the caller's message or, when that is empty, its own.
struct Assert {
    /// Registered so that its default texts can name it.
    static void describe(Describe<Assert>&) {}

    static void isTrue(bool expression, std::string_view message = {});
    /// Raises an `AbstractClassError` when the instance is of exactly that class.
    static void notAbstract(const Object& instance, const Class& abstractClass, std::string_view message = {});
    static void notNull(const Value& object, std::string_view message = {});
    static void instanceOf(const Value& object, const Class& type, std::string_view message = {});
    static void equalsClassOrSubclassOf(const Class& type, const Class& parentType, std::string_view message = {});
    static void subclassOf(const Class& type, const Class& parentType, std::string_view message = {});
    static void implementationOf(const Value& object, const Class& interfaceType, std::string_view message = {});
    static void hasText(std::optional<std::string_view> string, std::string_view message = {});
    static void collectionContains(const Value& colletion, const Value& item, std::string_view message = {});
    static void containsKey(const Value& object, const Value& key, std::string_view message = {});
    static void isNotInterface(const Class& type, std::string_view message = {});
};

}
