/*
 * Flattens plain text or markup into one string plus the places where colours end, then lays it
 * out and draws it run by run. Both setters build a new `Content` before `show` replaces the old
 * one, so markup that throws changes nothing. `show` arranges the lines before it announces the
 * size, which comes from the layout.
 */
#include "stage/text/RichText.h"

#include "base/Unicode.h"
#include "stage/Describing.h"
#include "stage/assets/XmlDocument.h"
#include "stage/text/FontLibrary.h"

namespace stage::text {
namespace {

constexpr int DEEPEST_NESTING = 32;

void append(RichText::Content& content, std::string_view text, uint32_t color) {
    content.characters += toUtf32(text);
    content.colors.emplace_back(content.characters.size(), color);
}

// Walks the nodes in document order. A paragraph breaks the line only when one has begun:
// paragraphs "a" and "b" give "a", a break and "b", with no break in front. A colour without `#`
// is passed over for the parent's.
void appendChildren(RichText::Content& content, const pugi::xml_node& parent, uint32_t color, int depth) {
    if (depth > DEEPEST_NESTING) throw SyntaxError("The markup is nested too deeply");
    for (const pugi::xml_node& node : parent) {
        const std::string tag = toLowerCase(node.name());
        const bool midLine = !content.characters.empty() && content.characters.back() != U'\n';
        append(content, tag == "br" || (tag == "p" && midLine) ? "\n" : node.value(), color);

        const std::string_view own = node.attribute("color").value();
        appendChildren(content, node, own.starts_with('#') ? toUint(parseInt(own.substr(1), 16)) : color, depth + 1);
    }
}

/// Spells the way XML wants it what HTML allows.
std::string asXml(std::string html) {
    constexpr std::pair<std::string_view, std::string_view> SPELLINGS[] = {{"<br>", "<br/>"}, {"&nbsp;", "&#160;"}};
    // The search goes on from the replacement, which does not contain the loose spelling, so it
    // ends.
    for (const auto& [loose, strict] : SPELLINGS)
        for (size_t at = html.find(loose); at != std::string::npos; at = html.find(loose, at))
            html.replace(at, loose.size(), strict);
    return "<html>" + html + "</html>";
}

}

void RichText::describe(Describe<RichText>& type) {
    type.base<DisplayObject>().property("text", &RichText::text, &RichText::setPlainText);
}

void RichText::setPlainText(std::string_view text) {
    Content content;
    append(content, text, format_.color);
    show(std::move(content));
}

void RichText::setHtml(std::string_view html) {
    // `parse_ws_pcdata` keeps a text of nothing but spaces, such as the one between two tags.
    const XmlDocument document(asXml(std::string(html)), pugi::parse_default | pugi::parse_ws_pcdata);
    Content content;
    appendChildren(content, document.root(), format_.color, 0);
    show(std::move(content));
}

std::string RichText::text() const {
    return toUtf8(content_.characters);
}

void RichText::show(Content content) {
    content_ = std::move(content);
    font_ = FontLibrary::findCurrent(format_.font);
    layout_.arrange(font_.get(), content_.characters, format_, columnWidth_);
    announceResize();
}

void RichText::drawContent(Painter& painter) {
    if (!font_) return;
    size_t begin = 0;
    // Ends of 3 and 8 draw the characters from 0 to 3 and from 3 to 8.
    for (const auto& [end, color] : content_.colors)
        layout_.draw(painter, *font_, format_.size, {}, Tint::of(color), std::exchange(begin, end), end);
}

}
