/*
 * Fills one map from key to translations out of a folder's .txt files, and answers lookups from
 * it. The constructor hands each trimmed line to readLine, which skips it, stores a complete row
 * or throws. Lookups fall back instead of failing, and derive builds new rows through get, so its
 * pattern has to be loaded first.
 */
#include "server/rules/Texts.h"

#include "server/core/Lists.h"
#include "server/core/Text.h"

#include <fmt/format.h>

#include <sstream>
#include <vector>

namespace server {

Texts::Texts(const std::filesystem::path& folder) {
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (file.path().extension() != ".txt") continue;
        std::istringstream lines(readFile(file.path()));
        int number = 0;
        for (std::string line; std::getline(lines, line);)
            readLine(trimmed(line), fmt::format("{}:{}", file.path().string(), ++number));
    }
}

void Texts::readLine(std::string_view line, const std::string& place) {
    if (line.empty() || line.front() == '#') return;

    std::vector<std::string> cells;
    std::istringstream stream{std::string(line)};
    for (std::string cell; std::getline(stream, cell, '|');)
        cells.emplace_back(trimmed(cell));
    if (cells.size() != LANGUAGES.size() + 1 || contains(cells, ""))
        throw std::runtime_error(place + ": expected key | English | Russian");

    Translations translations;
    // Only the translations are moved out: cells[0] stays intact for the key and the error message
    // below.
    std::move(cells.begin() + 1, cells.end(), translations.begin());
    if (!texts_.emplace(cells[0], std::move(translations)).second)
        throw std::runtime_error(fmt::format("{}: {} is given twice", place, cells[0]));
}

std::string Texts::get(const std::string& key, std::string_view language) const {
    const auto found = texts_.find(key);
    if (found == texts_.end()) return key;
    const Language* known = findBy(LANGUAGES, &Language::code, language);
    // The distance from the start of LANGUAGES is the column, so "ru" gives 1 and an unknown code
    // gives 0.
    return found->second[known ? known - LANGUAGES.data() : 0];
}

int Texts::seriesLength(const std::string& prefix) const {
    int length = 0;
    // Counting stops at the first gap: with keys ending in 1, 2 and 4 the length is 2.
    while (texts_.contains(prefix + std::to_string(length + 1)))
        ++length;
    return length;
}

void Texts::derive(const std::string& key, const std::string& pattern, int value) {
    constexpr std::string_view PLACEHOLDER = "{0}";
    for (std::size_t column = 0; column < LANGUAGES.size(); ++column) {
        std::string text = get(pattern, LANGUAGES[column].code);
        if (const auto at = text.find(PLACEHOLDER); at != std::string::npos)
            text.replace(at, PLACEHOLDER.size(), std::to_string(value));
        // Creates the row on the first pass and fills one column per pass; an existing row is
        // overwritten.
        texts_[key][column] = text;
    }
}

}
