#pragma once

#include "base/Ref.h"
#include "host/Host.h"
#include "stage/Fwd.h"

#include <string>

namespace preview {

/// Shows baked layouts on an engine of its own, with none of the game's code.
class Preview {
public:
    /// Loads every atlas and font of the host's content folder.
    explicit Preview(host::Host& host);
    ~Preview();

    /// Centres the layout, scaled to the window's height as in the game. An empty label shows its element's name.
    stage::Bitmap draw(const std::string& layout, bool hiddenToo = false);

private:
    void enqueueFolder(const std::string& folder);
    void enqueueAssetList();

    Ref<stage::Engine> engine_;
    Ref<stage::AssetStore> assets_;
};

}
