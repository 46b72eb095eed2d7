#pragma once

#include "base/Object.h"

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

/// An attribute as a number, whatever the locale; `otherwise` when it is missing or spells none.
double numberOf(const pugi::xml_node& node, const char* attribute, double otherwise = 0);

}
