#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace server {

struct Language {
    std::string_view code;
    std::string_view name;
};

/// In the order of the text files' columns.
constexpr std::array<Language, 2> LANGUAGES = {{{"en", "English"}, {"ru", "Русский"}}};

/// Every text of the game, by key, in every language.
class Texts {
public:
    using Translations = std::array<std::string, LANGUAGES.size()>;

    /// Throws, naming the file and the line, for a missing translation or a key given twice.
    explicit Texts(const std::filesystem::path& folder);

    const std::map<std::string, Translations>& all() const { return texts_; }

    /// English for an unknown language, and the key itself for an unknown key.
    std::string get(const std::string& key, std::string_view language) const;

    /// How many keys there are of the form `prefix`1, `prefix`2 and so on.
    int seriesLength(const std::string& prefix) const;

    /// Adds `key` as the text of `pattern` with `value` in the place of "{0}".
    void derive(const std::string& key, const std::string& pattern, int value);

private:
    void readLine(std::string_view line, const std::string& place);

    std::map<std::string, Translations> texts_;
};

}
