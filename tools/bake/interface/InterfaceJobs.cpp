/*
 * Turns the interface's list, layouts and skeletons into jobs. The collections come first:
 * addCollectionJob reads their pictures at once and enters the measures in a catalogue, while the
 * drawing waits until the job runs. Layouts and skeletons are then compiled right here against the
 * full catalogue, and their jobs only hand over the finished text. The collection jobs share one
 * parsed list through a shared pointer. Whatever shapes a job's result has to be in its sources or
 * settings, or the cache could not notice the change.
 */
#include "bake/interface/InterfaceJobs.h"

#include "bake/core/Parallel.h"
#include "bake/core/Templates.h"
#include "bake/interface/BitmapFont.h"
#include "bake/interface/Layout.h"
#include "bake/interface/Skeleton.h"

#include <fmt/format.h>

#include <memory>

namespace bake {

namespace {

constexpr int MAX_PAGE_SIZE = 4096;
const Path FONTS = "embeds/fonts";

/// The list of the interface, which the jobs share and keep alive.
struct Interface {
    // The members are initialised in the order of their declaration, which must stay as it is:
    // document needs file, root needs document and typeface needs root.
    explicit Interface(const Path& listFile)
        : file(listFile), document(loadXml(listFile)), root(document.document_element()),
          typeface(required(root, "typeface")) {
        for (const pugi::xml_node paint : root.children("paint"))
            palette[required(paint, "name")] = {required(paint, "light"), required(paint, "base"),
                                                required(paint, "dark")};
    }

    Path file;
    pugi::xml_document document;
    pugi::xml_node root;
    // Used as the list gives it, while picture folders are looked up beside the list.
    Path typeface;
    Palette palette;
};

/// One <atlas> or <loose> of the list.
struct Collection {
    // Keeps the document alive that node points into, even after addInterfaceJobs has returned.
    std::shared_ptr<const Interface> interface;
    pugi::xml_node node;
    std::vector<Picture> pictures;
};

// Draws the fonts and pictures of a collection and gives them as sprites, the pictures first and
// then the font pages. The descriptions of the fonts go straight to outputs.
std::vector<Sprite> drawAll(const Collection& collection, Outputs& outputs) {
    const Interface& interface = *collection.interface;
    const auto fontNodes = collection.node.children("font");
    const std::vector<pugi::xml_node> recipes(fontNodes.begin(), fontNodes.end());
    std::vector<BitmapFont> fonts(recipes.size());
    std::vector<Sprite> sprites(collection.pictures.size());
    const bool packed = collection.node.name() == std::string_view("atlas");

    // One loop serves both kinds, fonts first: with 2 fonts, index 4 is picture 2. The vectors
    // have their full size beforehand and each index writes only its own element, so no lock is
    // needed.
    parallelFor(fonts.size() + sprites.size(), [&](std::size_t i) {
        if (i < fonts.size()) {
            fonts[i] = blaming(interface.file, [&] { return bakeFont(recipes[i], interface.typeface); });
            return;
        }
        const Picture& picture = collection.pictures[i -= fonts.size()];
        Image image = drawPicture(picture, number(collection.node, "scale", 1), interface.palette, interface.typeface);
        // Only an atlas trims, and only pictures that allow it; a loose picture keeps its full
        // size.
        sprites[i] = packed && picture.trimmed ? Sprite::trimmed(picture.name, image)
                                               : Sprite::whole(picture.name, std::move(image));
    });

    // Runs after the loop because outputs is a plain map, which threads must not write at the same
    // time. A font's page stays whole, as the glyph positions in its description count from the
    // page's corner.
    for (BitmapFont& font : fonts) {
        outputs[FONTS / (font.name + ".xml")] = font.description;
        sprites.push_back(Sprite::whole(font.name, std::move(font.page)));
    }
    return sprites;
}

void bakeCollection(const Collection& collection, Outputs& outputs) {
    const Path output = required(collection.node, "output");
    const std::vector<Sprite> sprites = drawAll(collection, outputs);
    // For loose pictures the output is a folder that gets a PNG for each, font pages included.
    if (collection.node.name() == std::string_view("loose")) {
        for (const Sprite& sprite : sprites)
            outputs[output / (sprite.name + ".png")] = sprite.image.toPng();
        return;
    }
    const std::vector<AtlasPage> pages = packAtlas(sprites, MAX_PAGE_SIZE);
    if (pages.size() != 1) throw std::runtime_error("an atlas of the interface must fill exactly one page");
    writeAtlas(outputs, output, pages.front(), number(collection.node, "scale", 1));
}

void addCollectionJob(Jobs& jobs, Collection collection, PictureCatalogue& catalogue) {
    const Interface& interface = *collection.interface;
    const Path root = interface.file.parent_path();
    // The list itself is a source, so a change anywhere in it reruns every collection.
    Job job{required(collection.node, "output"), "interface", {interface.file, interface.typeface}};

    // Without a folder the collection holds only fonts.
    const std::string folder = collection.node.attribute("folder").value();
    if (!folder.empty() && !is_directory(root / folder))
        throw SourceError(interface.file, "there is no folder " + folder);
    for (const Path& file : folder.empty() ? std::vector<Path>() : listFiles(root / folder, ".svg")) {
        if (isTemplateFile(file)) continue;
        for (Picture& picture : readPictures(file, templateFilesFor(file, root))) {
            // The catalogue spans all collections, so a picture's name must be unique in the whole
            // interface and not just in its atlas.
            if (!catalogue.emplace(picture.name, picture.measures).second)
                throw SourceError(file, "there is another picture named " + picture.name);
            // The expanded SVG text stands for the picture in the cache, so an edit to a template
            // file counts exactly when it changes a picture. This must come before the move below,
            // which empties the picture.
            job.settings += picture.name + picture.svg;
            collection.pictures.push_back(std::move(picture));
        }
    }
    // The closure takes over the collection, and with it a share of the list.
    job.run = [collection = std::move(collection)](Outputs& outputs) { bakeCollection(collection, outputs); };
    jobs.push_back(std::move(job));
}

/// Compiling takes less time than asking the cache would, so the jobs only hand their results over.
void addReadyJob(Jobs& jobs, const Path& output, const std::string& bytes) {
    // The job has no sources, so the bytes also serve as settings: they alone tell the cache
    // whether the result has changed.
    jobs.push_back({output.string(), "interface", {}, [=](Outputs& outputs) { outputs[output] = bytes; }, bytes});
}

/// For those who write layouts.
std::string listPictures(const PictureCatalogue& catalogue) {
    std::string list;
    for (const auto& [name, measures] : catalogue) {
        // Names are padded to 32 characters so that the sizes line up.
        list += fmt::format("{:32} {} x {}", name, measures.width, measures.height);
        list += measures.slice ? fmt::format("  slice {}\n", fmt::join(*measures.slice, " ")) : "\n";
    }
    return list;
}

/// Sources that only the preview draws; they are baked beside the game's files, not among them.
const Path SAMPLES = "samples";

/// Each XML source of the folder becomes a JSON file of its name.
void addCompiledJobs(Jobs& jobs, const Path& folder, const Path& output, decltype(compileLayout) compile,
                     const PictureCatalogue& catalogue) {
    for (const Path& file : listFiles(folder, ".xml")) {
        if (isTemplateFile(file)) continue;
        const pugi::xml_document source = expandTemplates(file, templateFilesFor(file, folder));
        // Looks at the first folder below the given one, so "samples/shop/a.xml" is a sample and
        // "shop/samples/a.xml" is not.
        const bool isSample = *file.lexically_relative(folder).begin() == SAMPLES;
        // Only the file's name is kept: "shop/a.xml" becomes "a.json" directly in the output
        // folder. Compiling happens here and not in the job, so a faulty source stops the listing
        // of jobs.
        addReadyJob(jobs, (isSample ? SAMPLES : output) / file.filename().replace_extension(".json"),
                    blaming(file, [&] { return compile(source.document_element(), catalogue); }));
    }
}

}

void addInterfaceJobs(Jobs& jobs, const Path& content) {
    const Path list = content / "interface" / "interface.xml";
    // Filled by the collections below and read by everything after them. Layouts take picture
    // sizes and slices from it, so they must come last.
    PictureCatalogue catalogue;
    blaming(list, [&] {
        const auto interface = std::make_shared<const Interface>(list);
        // Atlases go before loose pictures, so of two pictures with one name the loose one is
        // reported.
        for (const char* kind : {"atlas", "loose"}) {
            for (const pugi::xml_node node : interface->root.children(kind))
                addCollectionJob(jobs, {interface, node}, catalogue);
        }
        for (const pugi::xml_node setting : interface->root.children("setting"))
            addReadyJob(jobs, fmt::format("embeds/configuration/{}.txt", required(setting, "name")),
                        required(setting, "value"));
        addReadyJob(jobs, FONTS / required(interface->root, "typefaceCopy"), readFile(interface->typeface));
    });
    addReadyJob(jobs, "pictures.txt", listPictures(catalogue));
    addCompiledJobs(jobs, content / "layouts", "embeds/layouts", compileLayout, catalogue);
    addCompiledJobs(jobs, content / "skeletons", "embeds/skeleton", compileSkeleton, catalogue);
}

}
