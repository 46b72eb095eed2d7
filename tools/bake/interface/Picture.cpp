/*
 * Turns picture files into SVG texts with their measures, and later draws such a text as an image.
 * Reading writes out the templates but leaves paints and palette colours in the text; they are
 * resolved at drawing, when the palette and typeface are given.
 */
#include "bake/interface/Picture.h"

#include "bake/core/Expression.h"
#include "bake/core/Svg.h"
#include "bake/core/Templates.h"
#include "bake/interface/Typeface.h"

namespace bake {

namespace {

Picture readPicture(pugi::xml_node node, const Path& file) {
    Picture picture{required(node, "name"), {}, file};
    const auto size = numbers(node, "size", 2);
    picture.measures = {size[0], size[1], std::nullopt};
    if (node.attribute("slice")) {
        const auto slice = numbers(node, "slice", 4);
        // Opposite borders must add up to less than the size: 20 and 20 on a width of 40 leave
        // nothing to stretch.
        if (slice[0] + slice[2] >= size[0] || slice[1] + slice[3] >= size[1])
            throw std::runtime_error("the slices of " + picture.name + " leave it no middle");
        picture.measures.slice = {slice[0], slice[1], slice[2], slice[3]};
    }
    // Slice borders are measured from the full edges and tiles must meet at them, so neither kind
    // may lose its margin.
    picture.trimmed = !picture.measures.slice && !node.attribute("tile").as_bool();

    node.set_name("svg");
    setAttribute(node, "xmlns", "http://www.w3.org/2000/svg");
    setAttribute(node, "width", formatNumber(size[0]));
    setAttribute(node, "height", formatNumber(size[1]));
    if (node.attribute("view")) setAttribute(node, "viewBox", node.attribute("view").value());
    picture.svg = toText(node);
    return picture;
}

}

std::vector<Picture> readPictures(const Path& file, const std::vector<Path>& templateFiles) {
    return blaming(file, [&]() -> std::vector<Picture> {
        const pugi::xml_document plain = loadXml(file);
        // An ordinary SVG skips the templates. Its measures are the leading numbers of width and
        // height, and 0 where one is missing.
        if (const pugi::xml_node svg = plain.child("svg")) {
            const PictureMeasures measures{svg.attribute("width").as_double(), svg.attribute("height").as_double()};
            return {{file.stem().string(), measures, file, true, toText(svg)}};
        }

        const pugi::xml_document sheet = expandTemplates(file, templateFiles);
        std::vector<Picture> pictures;
        for (const pugi::xml_node node : sheet.document_element().children()) {
            if (node.name() != std::string_view("picture"))
                throw std::runtime_error("<" + std::string(node.name()) + "> is neither a picture nor a template");
            pictures.push_back(readPicture(node, file));
        }
        return pictures;
    });
}

Image drawPicture(const Picture& picture, double scale, const Palette& palette, const Path& typeface) {
    try {
        pugi::xml_document document;
        // Painting rewrites the tree, so each call parses its own and the picture can be drawn
        // again at another scale.
        document.load_string(picture.svg.c_str());
        applyPaints(document.document_element(), palette, Typeface(typeface));
        return renderSvg(toText(document), scale);
    } catch (const std::runtime_error& error) {
        throw SourceError(picture.source, picture.name + ": " + error.what());
    }
}

}
