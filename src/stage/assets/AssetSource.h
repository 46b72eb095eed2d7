#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace stage::assets {

/// Where an asset's bytes come from.
struct AssetSource {
    /// Gets the bytes, or nothing when they could not be had.
    using Delivery = std::function<void(std::optional<std::string> bytes)>;
    using Fetch = std::function<void(Delivery)>;

    /// One of the host's files.
    static AssetSource file(std::string path) { return {std::move(path)}; }

    /// `path` only names it.
    static AssetSource bytes(std::string bytes, std::string path = {}) {
        return {std::move(path), std::make_shared<const std::string>(std::move(bytes))};
    }

    /// `fetch` is called when the source's turn comes, and delivers once, then or later.
    static AssetSource remote(std::string url, Fetch fetch) { return {std::move(url), nullptr, std::move(fetch)}; }

    std::string path;
    std::shared_ptr<const std::string> content;
    Fetch fetch;
};

struct TextureOptions {
    /// Pixels per design unit.
    double scale = 1;
    bool repeat = false;
};

}
