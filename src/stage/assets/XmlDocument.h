#pragma once

#include "base/Value.h"

#include <pugixml.hpp>

#include <string_view>

namespace stage::assets {

/// A parsed XML text. Its nodes are valid for as long as it lives.
class XmlDocument final : public virtual Object {
public:
    static void describe(Describe<XmlDocument>& type);

    /// Raises a `SyntaxError` when the text is not well formed.
    explicit XmlDocument(std::string_view text, unsigned options = pugi::parse_default);

    pugi::xml_node root() const { return document_.document_element(); }

private:
    pugi::xml_document document_;
};

/// An element as a map of its attributes, with its children in lists by their name and an "s": `<a x="1"><b/></a>` is
/// `{"x": "1", "bs": [{}]}`. With it, one reader serves the XML and the JSON form of a description.
Value toValue(const pugi::xml_node& element);

/// An attribute as a number, whatever the locale; `otherwise` when it is missing or spells none.
double numberOf(const pugi::xml_node& node, const char* attribute, double otherwise = 0);

}
