#pragma once

#include <memory>
#include <string>

namespace stage::assets {

/// Where an asset's bytes come from.
struct AssetSource {
    /// One of the host's files, or a web address.
    static AssetSource at(std::string path) { return {std::move(path)}; }

    /// `path` only names it.
    static AssetSource bytes(std::string bytes, std::string path = {}) {
        return {std::move(path), std::make_shared<const std::string>(std::move(bytes))};
    }

    std::string path;
    std::shared_ptr<const std::string> content;
};

struct TextureOptions {
    /// Pixels per design unit.
    double scale = 1;
    bool repeat = false;
};

}
