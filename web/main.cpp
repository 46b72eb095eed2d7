#include "base/Json.h"
#include "base/Log.h"
#include "game/Client.h"
#include "game/view/ElementNames.h"
#include "host/web/WebHost.h"
#include "stage/Engine.h"
#include "stage/controls/TextEntry.h"
#include "stage/display/Stage.h"
#include "stage/text/TextLabel.h"

#include <emscripten/bind.h>

namespace {

using namespace game;
using emscripten::val;

struct PageLog : Object {
    PageLog() { Log::sinks().add({this, &PageLog::print}); }

    void print(LogLevel level, std::string_view message) {
        const char* method = level >= LogLevel::Error ? "error" : level == LogLevel::Warning ? "warn" : "debug";
        val::global("console").call<void>(method, std::string(message));
    }
};

void listShown(const DisplayObject& object, const ElementNames& names, const std::string& outerPath,
               Value::Array& list) {
    if (!object.visible() || object.alpha() == 0) return;
    const std::string_view name = names.of(object);
    const std::string path = name.empty() ? outerPath : outerPath + "/" + std::string(name);
    const auto* label = as<TextLabel>(&object);
    const auto* entry = as<stage::controls::TextEntry>(&object);
    if (label || entry || !name.empty()) {
        const Rect box = object.getBounds(nullptr);
        const Value text = label ? Value(label->text()) : entry ? Value(entry->text()) : Value();
        list.push_back(Value::map({{"path", path},
                                   {"text", text},
                                   {"x", box.x + box.width / 2},
                                   {"y", box.y + box.height / 2}}));
    }
    if (const auto* container = as<Container>(&object))
        for (const Ref<DisplayObject>& child : container->children())
            listShown(*child, names, path, list);
}

/// The client as game/start.js drives it. No exception leaves these calls.
class Game {
public:
    explicit Game(const val& machine) {
        try {
            host_ = host::web::openHost(machine);
            client_ = make<Client>(*host_);
            client_->setPackageProgress(0);
        } catch (const std::exception& error) {
            failure_ = error.what();
        }
    }

    /// Why it could not start. Unless this is empty, nothing else may be called.
    std::string failure() const { return failure_; }

    void setPackageProgress(double ratio) { client_->setPackageProgress(ratio); }
    double frameRate() const { return host_->frameRate(); }

    /// False once the game has ended.
    bool runFrame() {
        host_->runFrame();
        host_->drawFrame();
        return !host_->exitCode();
    }

    /// A canvas hides its content from the browser's inspector. This is the JSON list of the elements that show, from
    /// the bottom up: their paths, their texts and their middles in the canvas's pixels.
    std::string shown() const {
        Value::Array list;
        const ElementNames names(client_->context());
        listShown(client_->engine().stage(), names, "", list);
        listShown(client_->engine().nativeStage(), names, "", list);
        return toJson(Value::array(list));
    }

private:
    Ref<PageLog> log_ = make<PageLog>();
    Ref<host::Host> host_;
    Ref<Client> client_;
    std::string failure_;
};

}

EMSCRIPTEN_BINDINGS(gullhaven) {
    emscripten::class_<Game>("Game")
        .constructor<const val&>()
        .function("failure", &Game::failure)
        .function("setPackageProgress", &Game::setPackageProgress)
        .function("frameRate", &Game::frameRate)
        .function("runFrame", &Game::runFrame)
        .function("shown", &Game::shown);
}
