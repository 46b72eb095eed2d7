/*
 * Passes calls and callbacks between the game and the page, and does nothing while the host has no
 * page.
 */
#include "integration/External.h"

#include "base/Json.h"
#include "game/application/Environment.h"
#include "host/Page.h"

namespace integration {

bool External::available() {
    return bool(currentHost().page);
}

void External::addCallBack(const std::string& name, Listener<Arguments> function) {
    if (available()) currentHost().page->addCallback(name, std::move(function));
}

Value External::callWith(const std::string& name, Arguments arguments) {
    return available() ? currentHost().page->call(name, arguments) : Value();
}

std::string External::literal(const Value& value) {
    // JSON may hold U+2028 and U+2029 raw, but older JavaScript ends a line there, even inside a
    // string literal; as escapes they keep their value.
    return StringUtil::replace(StringUtil::replace(toJson(value), "\u2028", "\\u2028"), "\u2029", "\\u2029");
}

}
