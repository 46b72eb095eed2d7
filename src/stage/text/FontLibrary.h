#pragma once

#include "base/Ref.h"
#include "stage/text/Font.h"

#include <map>
#include <string>

namespace stage::text {

/// One engine's fonts, by name.
class FontLibrary final : public virtual Object {
public:
    static constexpr std::string_view DEFAULT = "default";

    void add(std::string name, Ref<Font> font);

    /// The first one that is added also becomes the default. Throws, naming the font, when the file is damaged.
    void addTrueType(const std::string& name, std::string file);

    bool has(std::string_view name) const { return fonts_.contains(name); }

    /// The default stands in for a name that is unknown; null when there is none.
    Ref<Font> find(std::string_view name) const;

    /// The same in the current engine's library.
    static Ref<Font> findCurrent(std::string_view name);

private:
    std::map<std::string, Ref<Font>, std::less<>> fonts_;
};

}
