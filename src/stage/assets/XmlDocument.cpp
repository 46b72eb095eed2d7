#include "stage/assets/XmlDocument.h"

#include "base/Errors.h"
#include "base/Numbers.h"
#include "stage/Describing.h"

#include <cmath>

namespace stage::assets {

void XmlDocument::describe(Describe<XmlDocument>& type) {
    type.base<>();
}

XmlDocument::XmlDocument(std::string_view text, unsigned options) {
    const pugi::xml_parse_result result = document_.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8);
    if (!result) throw SyntaxError(std::string(result.description()) + " at byte " + std::to_string(result.offset));
}

double numberOf(const pugi::xml_node& node, const char* attribute, double otherwise) {
    const double number = parseFloat(node.attribute(attribute).value());
    return std::isnan(number) ? otherwise : number;
}

}
