/*
 * Wraps pugixml with strict reading: a missing, empty or malformed value raises an error instead
 * of quietly becoming zero.
 */
#include "bake/core/Xml.h"

#include "bake/core/Expression.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <sstream>

namespace bake {

pugi::xml_document loadXml(const Path& file) {
    const std::string text = readFile(file);
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (result) return document;
    // The line is one more than the line breaks before the fault. The offset is cut to the text's
    // length so that the count cannot run past the end.
    const auto line = 1 + std::count(text.begin(), text.begin() + std::min(result.offset, std::ssize(text)), '\n');
    throw SourceError(file, fmt::format("line {}: {}", line, result.description()));
}

std::string toText(pugi::xml_node node) {
    std::ostringstream text;
    // Raw format adds no indents or line breaks.
    node.print(text, "", pugi::format_raw);
    return std::move(text).str();
}

std::vector<std::string> splitWords(std::string_view text) {
    std::istringstream stream{std::string(text)};
    return {std::istream_iterator<std::string>(stream), {}};
}

double number(pugi::xml_node node, const char* attribute, double fallback) {
    // The fallback serves only a missing attribute; one that is present but empty throws.
    return node.attribute(attribute) ? numbers(node, attribute, 1).front() : fallback;
}

std::vector<double> numbers(pugi::xml_node node, const char* attribute, std::size_t count) {
    std::vector<double> values;
    for (const std::string& word : splitWords(required(node, attribute)))
        values.push_back(parseNumber(word));
    // The count must match exactly, so callers may index the result without a check.
    if (values.size() != count)
        throw std::runtime_error(fmt::format("\"{}\" of <{}> takes {} number(s)", attribute, node.name(), count));
    return values;
}

std::string required(pugi::xml_node node, const char* attribute) {
    // A missing attribute reads as an empty text in pugixml, so one test covers both cases.
    std::string value = node.attribute(attribute).value();
    if (value.empty()) throw std::runtime_error(fmt::format("<{}> lacks \"{}\"", node.name(), attribute));
    return value;
}

void setAttribute(pugi::xml_node node, const char* attribute, const std::string& value) {
    (node.attribute(attribute) ? node.attribute(attribute) : node.append_attribute(attribute)) = value.c_str();
}

}
