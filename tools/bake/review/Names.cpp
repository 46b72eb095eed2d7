/*
 * Checks that names used in the baked files exist among them. It first collects the names that the
 * outputs define, then searches the outputs for references and reports all unknown names in one
 * error. Both passes find names by the exact text in front of them, without parsing, so a change
 * in how a file is spelled must be matched here.
 */
#include "bake/review/Names.h"

#include <fmt/format.h>

#include <algorithm>

namespace bake {

namespace {

/// How a kind of baked file spells a kind of name.
struct Reference {
    const char* extension;
    const char* opening;
    /// The part of the opening that belongs to the name.
    const char* head;
    const char* kind;
    // Selects the set of Names in which to look.
    std::set<std::string> Names::*known;
    // The reference then needs only one known name that begins with it.
    bool isPrefix = false;
};

constexpr Reference REFERENCES[] = {
    {".json", R"("textureName":")", "", "texture", &Names::textures},
    {".json", R"("TextureList","value":")", "", "texture beginning", &Names::textures, true},
    {".json", R"("fontName":")", "", "font", &Names::fonts},
    {".csv", ";sound_", "sound_", "sound", &Names::sounds},
};

bool isKnown(const std::string& name, const Reference& reference, const Names& names) {
    const std::set<std::string>& known = names.*reference.known;
    // Names that share a beginning are neighbours in the sorted set, and this is the first of
    // them: "coin_" lands on "coin_1" if that is the lowest.
    const auto next = known.lower_bound(name);
    return next != known.end() && (reference.isPrefix ? next->starts_with(name) : *next == name);
}

}

std::vector<std::string> wordsAfter(std::string_view text, std::string_view opening) {
    std::vector<std::string> words;
    for (std::size_t at; (at = text.find(opening)) != text.npos;) {
        text.remove_prefix(at + opening.size());
        const auto inWord = [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; };
        // A word ends at the first character that is no letter, digit or underscore, so "hit-2"
        // gives "hit". It may be empty.
        words.emplace_back(text.begin(), std::find_if_not(text.begin(), text.end(), inWord));
    }
    return words;
}

Names::Names(const Outputs& outputs) {
    for (const auto& [path, bytes] : outputs) {
        if (path.extension() == ".mp3") sounds.insert(path.stem().string());
        if (path.extension() != ".xml") continue;
        for (std::string& font : wordsAfter(bytes, "<font page=\""))
            fonts.insert(std::move(font));
        for (const std::string& region : wordsAfter(bytes, "<region name=\"")) {
            // A reference gives a texture without its atlas, so a name may occur only once over
            // all of them.
            if (!textures.insert(region).second) throw SourceError(path, "another atlas also holds " + region);
        }
    }
}

void checkNames(const Outputs& outputs) {
    const Names names(outputs);
    // The set sorts the messages and keeps one of each, however often a file repeats a name.
    std::set<std::string> faults;
    for (const auto& [path, bytes] : outputs) {
        for (const Reference& reference : REFERENCES) {
            if (path.extension() != reference.extension) continue;
            for (const std::string& word : wordsAfter(bytes, reference.opening)) {
                if (const std::string name = reference.head + word; !isKnown(name, reference, names))
                    faults.insert(fmt::format("{}: there is no {} {}", path.generic_string(), reference.kind, name));
            }
        }
    }
    if (!faults.empty()) throw std::runtime_error(fmt::format("{}", fmt::join(faults, "\n")));
}

}
