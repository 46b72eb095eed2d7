/*
 * Puts script objects supplied by the page behind the host's system, network, store, audio and
 * page interfaces. Calls go straight to the script, while results that take time, such as dialogs,
 * sockets and downloads, are picked up by polling. Sockets, downloads and voices derive from
 * Handle, which closes their script object when they are destroyed. PageBridge carries calls both
 * ways as JSON text, and the open functions at the end are the way in.
 */
#include "host/web/PageServices.h"

#include "base/Json.h"
#include "base/Log.h"
#include "host/Host.h"

#include <utility>

namespace host::web {
namespace {

/// Holds a script's object, and closes it at the end.
class Handle {
public:
    explicit Handle(Script object) : object_(std::move(object)) {}
    // A copy would call close on the same object a second time.
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { object_.call<void>("close"); }

protected:
    Script object_;
};

Capabilities capabilitiesOf(const Script& system) {
    Capabilities capabilities = Capabilities::of(Profile::Browser);
    capabilities.screen = {system["screenWidth"].as<int>(), system["screenHeight"].as<int>()};
    capabilities.screenDpi = system["screenDpi"].as<double>();
    capabilities.language = textOf(system["language"]);
    const Script languages = system["languages"];
    // Null becomes no list, which stays distinct from an empty one.
    if (languages.isNull())
        capabilities.languages = std::nullopt;
    else
        capabilities.languages = emscripten::vecFromJSArray<std::string>(languages);
    capabilities.memoryMegabytes = system["memoryMegabytes"].as<int>();
    return capabilities;
}

Parameters parametersOf(const Script& system) {
    Parameters parameters;
    // A pair holds a name and its value; when a name comes twice, the later value wins.
    for (const Script& pair : emscripten::vecFromJSArray<Script>(system["parameters"]))
        parameters[textOf(pair[0])] = textOf(pair[1]);
    return parameters;
}

class PageSystem final : public System {
public:
    // The base is initialised before system_, so both readers see the object before it is moved
    // from.
    explicit PageSystem(Script system)
        : System(capabilitiesOf(system), parametersOf(system)), system_(std::move(system)) {}

    void alert(const std::string& title, const std::string& message, const std::string& button,
               std::function<void()> dismissed) override {
        alerts_.emplace_back(system_.call<Script>("alert", title, message, button), std::move(dismissed));
    }

    void poll() override {
        // The list is emptied before the walk, since a dismissed callback may open another alert,
        // and adding to the vector being walked would invalidate the loop. Dialogs still open are
        // put back: with two alerts and one dismissed, one callback runs and one entry stays.
        for (auto& [dialog, dismissed] : std::exchange(alerts_, {})) {
            if (dialog["open"].as<bool>())
                alerts_.emplace_back(dialog, std::move(dismissed));
            else if (dismissed)
                guarded(dismissed);
        }
    }

private:
    bool openWebAddress(const std::string& url) override { return system_.call<bool>("open", url); }

    Script system_;
    std::vector<std::pair<Script, std::function<void()>>> alerts_;
};

class SocketLink final : public Link, Handle {
public:
    using Handle::Handle;

    State poll(std::string& received) override {
        const auto state = static_cast<State>(object_.call<int>("poll"));
        // Drained whatever the state, so bytes that arrived before a close still reach the caller
        // in the poll that reports it.
        while (object_["hasBytes"].as<bool>())
            received += textOf(object_.call<Script>("take"));
        if (state != State::Connecting && state != State::Open) errorText = textOf(object_["error"]);
        return state;
    }

    void send(std::string_view bytes) override { object_.call<void>("send", viewOf(bytes)); }
};

class PageDownload final : public Download, Handle {
public:
    using Handle::Handle;

    bool poll() override {
        // False until the page reports the end. The first poll after that copies the results, and
        // later ones return true without asking the page again.
        if (ended_ || !object_["ended"].as<bool>()) return ended_;
        bytes = textOf(object_["bytes"]);
        error = textOf(object_["error"]);
        status = object_["status"].as<int>();
        return ended_ = true;
    }

private:
    bool ended_ = false;
};

class PageNetwork final : public Network {
public:
    explicit PageNetwork(Script network) : network_(std::move(network)) {}

    std::unique_ptr<Link> connect(const std::string& host, int port) override {
        return std::make_unique<SocketLink>(network_.call<Script>("connect", host, port));
    }

    std::unique_ptr<Download> fetch(const std::string& url, const std::optional<std::string>& form) override {
        // A missing form is passed as null, so an empty form stays different from none.
        return std::make_unique<PageDownload>(
            network_.call<Script>("fetch", url, form ? Script(*form) : Script::null(), LARGEST_DOWNLOAD));
    }

private:
    Script network_;
};

class PageStore final : public Store {
public:
    explicit PageStore(Script store) : store_(std::move(store)) {}

    std::optional<std::string> read(const std::string& name) override {
        const Script document = store_.call<Script>("read", name);
        // Undefined stands for a document that isn't there; an empty one comes back as an empty
        // string.
        return document.isUndefined() ? std::nullopt : std::optional(textOf(document));
    }

    void write(const std::string& name, std::string_view bytes) override {
        store_.call<void>("write", name, viewOf(bytes));
    }

    std::string setAside(const std::string& name) override { return textOf(store_.call<Script>("setAside", name)); }

    // The page encrypts every document whole on its way to the disk, so a secret inside one needs nothing more.
    std::string protect(std::string_view secret) override { return std::string(secret); }
    std::string unprotect(std::string_view sealed) override { return std::string(sealed); }

    std::string deviceId() override { return textOf(store_.call<Script>("deviceId")); }

private:
    Script store_;
};

struct PageClip final : Audio::Clip {
    explicit PageClip(Script decoded) : clip(std::move(decoded)) {}

    Script clip;
};

class PageVoice final : public Audio::Voice, Handle {
public:
    using Handle::Handle;

    bool isPlaying() const override { return object_["isPlaying"].as<bool>(); }
    void setVolume(double volume) override { object_.call<void>("setVolume", volume); }
};

class PageAudio final : public Audio {
public:
    explicit PageAudio(Script audio) : audio_(std::move(audio)) {}

    /// The page decodes in the background; bytes that turn out to be no sound play as silence.
    std::shared_ptr<Clip> decode(std::string_view bytes) override {
        return std::make_shared<PageClip>(audio_.call<Script>("decode", viewOf(bytes)));
    }

    std::unique_ptr<Voice> play(const std::shared_ptr<Clip>& clip, bool loop, double volume) override {
        // The clip must be non-null and come from this class's decode, as the cast isn't checked.
        return std::make_unique<PageVoice>(
            audio_.call<Script>("play", static_cast<const PageClip&>(*clip).clip, loop, volume));
    }

private:
    Script audio_;
};

class PageBridge final : public Page {
public:
    PageBridge(Script bridge, Host& host) : bridge_(std::move(bridge)) {
        // Script calls wait in the page until the host's polled signal fires, so callbacks run
        // then, not in the midst of the script's own call.
        host.polled.add({this, &PageBridge::deliverCalls});
    }

    Value call(const std::string& name, Arguments arguments) override {
        // The arguments travel as one JSON array in a string. An answer that isn't a string gives
        // an empty Value.
        const std::string list = toJson(Value::array({arguments.begin(), arguments.end()}));
        const Script answer = bridge_.call<Script>("call", name, list);
        return answer.isString() ? parseJson(textOf(answer)) : Value();
    }

    void addCallback(const std::string& name, Listener<Arguments> callback) override {
        // Stored before the name is exposed, so that no call can come for a name without a
        // callback. Adding a name again replaces its callback.
        callbacks_[name] = std::move(callback);
        bridge_.call<void>("expose", name);
    }

private:
    void deliverCalls() {
        for (const std::string& text : emscripten::vecFromJSArray<std::string>(bridge_.call<Script>("takeCalls"))) {
            guarded([&] {
                const Value call = parseJson(text);
                // For {"name":"save","arguments":[1]}, the callback stored as save gets one
                // argument. It is copied out of the map so that it outlives its own replacement
                // through addCallback. An unknown name makes at throw, inside this call's own
                // guard.
                const Listener<Arguments> callback = callbacks_.at(call["name"].toString());
                callback(Arguments(call["arguments"].elements()));
            });
        }
    }

    Script bridge_;
    std::map<std::string, Listener<Arguments>> callbacks_;
};

}

std::unique_ptr<System> openSystem(Script system) {
    return std::make_unique<PageSystem>(std::move(system));
}

std::unique_ptr<Network> openNetwork(Script network) {
    return std::make_unique<PageNetwork>(std::move(network));
}

std::unique_ptr<Store> openStore(Script store) {
    return std::make_unique<PageStore>(std::move(store));
}

std::unique_ptr<Audio> openAudio(Script audio) {
    return std::make_unique<PageAudio>(std::move(audio));
}

Ref<Page> openBridge(Script bridge, Host& host) {
    return make<PageBridge>(std::move(bridge), host);
}

}
