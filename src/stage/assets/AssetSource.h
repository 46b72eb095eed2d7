#pragma once

#include <memory>
#include <string>
#include <string_view>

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
    /// Every texture is drawn near its own size, so none has mip-maps.
    static constexpr bool mipMaps = false;
    /// 32-bit colour, the only pixel format that textures are uploaded in.
    static constexpr std::string_view format = "bgra";

    /// Pixels per design unit.
    double scale = 1;
    /// The texture wraps at its edges.
    bool repeat = false;
};

}
