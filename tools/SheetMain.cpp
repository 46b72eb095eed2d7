/*
 * Writes a PNG with the pictures of one atlas, limited to the given name prefixes if there are
 * any. A standard exception is printed and gives exit code 1.
 */
#include "bake/review/ContactSheet.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

int main(int argc, char** argv) {
    std::string atlas, output;
    std::vector<std::string> prefixes;
    CLI::App options("Draws the pictures of a baked atlas with their names.");
    options.add_option("atlas", atlas, "An atlas: its .xml description, or the .tex page beside it")
        ->required()
        ->check(CLI::ExistingFile);
    options.add_option("png", output, "The file to write")->required();
    options.add_option("prefixes", prefixes, "Only the pictures whose names begin so");
    CLI11_PARSE(options, argc, argv);

    try {
        std::filesystem::path description(atlas);
        // Both files of an atlas lead to the description: "ui.tex" becomes "ui.xml" in the same
        // folder. The existence check above looked at the path as typed.
        if (description.extension() == ".tex") description.replace_extension(".xml");
        bake::writeFile(std::filesystem::absolute(output), bake::drawContactSheet(description, prefixes).toPng());
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
