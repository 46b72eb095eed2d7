/*
 * Parses XML with pugixml and offers its content in two ways: as a tree of maps and lists, or as
 * single attributes read as numbers.
 */
#include "stage/assets/XmlDocument.h"

#include "base/Errors.h"
#include "base/Numbers.h"
#include "stage/Describing.h"

#include <cmath>
#include <map>

namespace stage::assets {
namespace {

constexpr int DEEPEST_NESTING = 64;

Value convert(const pugi::xml_node& element, int depth) {
    // The element first passed in has depth 0, so 65 levels are accepted. The limit bounds the
    // recursion and with it the stack.
    if (depth > DEEPEST_NESTING) throw SyntaxError("The elements are nested too deeply");
    Value map = Value::map();
    for (const pugi::xml_attribute& attribute : element.attributes())
        map.set(attribute.name(), attribute.value());

    // Gathered by name first, since children of one name may stand apart among others.
    std::map<std::string, Value::Array> lists;
    for (const pugi::xml_node& child : element)
        if (child.type() == pugi::node_element) lists[child.name()].push_back(convert(child, depth + 1));
    for (auto& [name, list] : lists)
        map.set(name + "s", Value::array(std::move(list)));
    return map;
}

}

void XmlDocument::describe(Describe<XmlDocument>& type) {
    type.base<>();
}

XmlDocument::XmlDocument(std::string_view text, unsigned options) {
    const pugi::xml_parse_result result = document_.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8);
    if (!result) throw SyntaxError(std::string(result.description()) + " at byte " + std::to_string(result.offset));
}

Value toValue(const pugi::xml_node& element) {
    return convert(element, 0);
}

double numberOf(const pugi::xml_node& node, const char* attribute, double otherwise) {
    // A missing attribute reads as empty text, so it takes the same way out as text that spells no
    // number.
    const double number = parseFloat(node.attribute(attribute).value());
    return std::isnan(number) ? otherwise : number;
}

}
