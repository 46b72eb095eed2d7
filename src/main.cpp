/*
 * Starts the game from the command line. The options fill the host's options and the game's
 * settings, the host is opened from them, and the services that depend on the profile are attached
 * before the client is built on it. The frame loop then runs until it yields the exit status.
 * Errors end up on stderr with a status that tells a wrong option from any other failure.
 */
#include "game/Client.h"
#include "host/Host.h"
#include "host/PracticeStore.h"
#include "host/sdl/SdlHost.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>

namespace {

/// Where gullhaven-server listens unless it is told otherwise.
constexpr int LOCAL_SERVER_PORT = 8087;
// Both bounds are allowed values and apply to width and height alike.
constexpr int SMALLEST_SIDE = 100, LARGEST_SIDE = 8192;
constexpr int WRONG_OPTION = 2;

// Compares the text only, without resolving names: "::1" does not count as local.
bool isLocal(const game::Settings& settings) {
    return settings.productionHost == "127.0.0.1" || settings.productionHost == "localhost";
}

host::Size sizeIn(const std::string& text) {
    host::Size size;
    char rest;
    // The count must be exactly 2. "576x1024" gives 2, "576" gives 1, and "576x1024p" gives 3
    // because %c catches the trailing character. The width limit of 5 keeps long numbers from
    // overflowing an int, and the sides are looked at only once both are read.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.width, &size.height, &rest) != 2 ||
        std::min(size.width, size.height) < SMALLEST_SIDE || std::max(size.width, size.height) > LARGEST_SIDE)
        throw CLI::ValidationError("--size", "'" + text + "' is not a size such as 576x1024");
    return size;
}

host::Parameters parametersIn(const std::vector<std::string>& pairs) {
    host::Parameters parameters;
    for (const std::string& pair : pairs) {
        // Cuts at the first '=', so "a=b=c" sets a to "b=c" and "a=" sets it to an empty value.
        // When a name is repeated, the last value wins.
        const std::size_t cut = pair.find('=');
        if (cut == 0 || cut == pair.npos) throw CLI::ValidationError("--param", "takes name=value");
        parameters[pair.substr(0, cut)] = pair.substr(cut + 1);
    }
    return parameters;
}

/// A folder that does not exist yet is made by the first save.
std::string notAFile(const std::string& path) {
    if (path.empty()) return "takes a folder";
    // With an error code, status does not throw. A path that cannot be examined gets another type
    // and is refused below. An empty result means that the path is accepted.
    std::error_code unknown;
    const auto kind = std::filesystem::status(path, unknown).type();
    return kind == std::filesystem::file_type::not_found || kind == std::filesystem::file_type::directory
               ? ""
               : "'" + path + "' is not a folder";
}

void readOptions(CLI::App& app, int count, char** arguments, host::sdl::HostOptions& options,
                 game::Settings& settings) {
    std::string profile = "phone", size;
    std::vector<std::string> parameters;
    app.set_version_flag("--version", "Gull Haven " + settings.version);
    app.add_option("--profile", profile, "The device to behave as (phone by default)")
        ->check(CLI::IsMember({"phone", "desktop", "browser"}));
    app.add_option("--host", settings.productionHost, "The game server (" + settings.productionHost + " by default)");
    app.add_option("--port", settings.productionPort, "Its port (8087 on this machine, else 443)")
        ->check(CLI::Range(1, 65535));
    app.add_option("--data-dir", options.dataFolder, "Where the login is kept (under the XDG data folder by default)")
        ->check(notAFile);
    app.add_option("--size", size, "The window's size, as WxH");
    // Each --param takes one value, so the arguments after it are not swallowed; several
    // parameters need the option repeated.
    app.add_option("--param", parameters, "A launch parameter, as name=value")->allow_extra_args(false);
    app.parse(count, arguments);

    // Dereferenced without a test because IsMember has limited the names. A name added to that
    // list must also be known to profileNamed.
    options.profile = *host::profileNamed(profile);
    options.parameters = parametersIn(parameters);
    if (app.count("--size")) options.size = sizeIn(size);

    // Runs after parsing, when the final host is known. An explicit --port wins, even for a local
    // host.
    if (isLocal(settings) && !app.count("--port")) settings.productionPort = LOCAL_SERVER_PORT;
    if (options.profile == host::Profile::Browser) {
        // emplace keeps a "host" or "port" that was already given through --param.
        options.parameters.emplace("host", settings.productionHost);
        options.parameters.emplace("port", std::to_string(settings.productionPort));
    }
}

}

// The outer handler takes what fails before the options are read, such as the command line's own set-up.
int main(int count, char** arguments) try {
    CLI::App app("Gull Haven, a card-battle game", "gullhaven");
    try {
        host::sdl::HostOptions options{.title = "Gull Haven"};
        game::Settings settings = game::Settings::ofBuild();
        readOptions(app, count, arguments, options, settings);
        // Finds the content beside the executable, whatever the working directory:
        // /opt/game/gullhaven leads to /opt/game/data.
        options.contentFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "data";

        const Ref<host::Host> host = host::sdl::openHost(options);
        if (options.profile == host::Profile::Phone) {
            host->ads = make<host::AdMediation>();
            if (isLocal(settings)) host->billing = make<host::PracticeStore>(*host);
        }
        const game::Client client(*host, settings);
        return host::sdl::runFrames(*host);
    } catch (const CLI::Success& request) {
        // Requests such as --help and --version arrive as exceptions. This handler must stay ahead
        // of the general one, which would report them as errors.
        return app.exit(request);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "gullhaven: %s\n", error.what());
        // The ValidationError thrown by sizeIn and parametersIn is a ParseError too, so it also
        // gives status 2.
        return dynamic_cast<const CLI::ParseError*>(&error) ? WRONG_OPTION : EXIT_FAILURE;
    }
} catch (const std::exception& error) {
    std::fprintf(stderr, "gullhaven: %s\n", error.what());
    return EXIT_FAILURE;
}
