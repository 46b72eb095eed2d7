#include "game/Client.h"

#include "game/Main.h"
#include "game/Preloader.h"
#include "stage/Engine.h"
#include "stage/display/Stage.h"

namespace game {

Client::Client(host::Host& host, const Settings& settings) : engine_(make<Engine>(host)) {
    // Registers the main class, which the first stage then finds by its name.
    classOf<Main>();
    preloader_ = engine_->nativeStage().emplace<Preloader>(settings);
}

void Client::setPackageProgress(double ratio) {
    if (preloader_) preloader_->setPackageProgress(ratio);
}

GameContext* Client::context() const {
    engine_->makeCurrent();
    const Main* main = as<Main>(Application::instance());
    return main ? main->initialization().context() : nullptr;
}

}
