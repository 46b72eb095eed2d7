#pragma once

#include "bake/core/Files.h"

#include <pugixml.hpp>

namespace bake {

/// Throws a `SourceError` with the line of a syntax fault.
pugi::xml_document loadXml(const Path& file);

std::string toText(pugi::xml_node node);

/// Splits at white space.
std::vector<std::string> splitWords(std::string_view text);

/// Unlike pugixml's own conversions, these throw on a text that is no number.
double number(pugi::xml_node node, const char* attribute, double fallback);
std::vector<double> numbers(pugi::xml_node node, const char* attribute, std::size_t count);

/// Throws when the attribute is missing or empty.
std::string required(pugi::xml_node node, const char* attribute);

/// Adds the attribute or overwrites it.
void setAttribute(pugi::xml_node node, const char* attribute, const std::string& value);

}
