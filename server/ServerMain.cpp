/*
 * Runs the server as a program: reads the command line over a set of defaults, then polls until
 * SIGINT or SIGTERM sets a flag. The signal only ends the loop, so the server is still destroyed
 * in the ordinary way, and its destructor saves what is unsaved. Exceptions end up in `main`,
 * which turns them into a message and an exit code.
 */
#include "server/Server.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>
#include <random>

namespace {

constexpr int DEFAULT_PORT = 8087;
constexpr int USAGE_ERROR = 2;
// Also the longest that a poll waits for a request before the stop flag is looked at again.
constexpr server::Millis POLL_INTERVAL = 10;

volatile std::sig_atomic_t stopRequested = 0;

std::filesystem::path defaultDataDir() {
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::filesystem::path(value ? value : "");
    };
    const std::filesystem::path chosen = variable("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is passed over like an unset one: with HOME=/home/me the folder is
    // /home/me/.local/share/gullhaven/server.
    return (chosen.is_absolute() ? chosen : variable("HOME") / ".local/share") / "gullhaven/server";
}

void describe(CLI::App& app, server::Options& options) {
    app.option_defaults()->always_capture_default();
    app.add_option("--port", options.port, "The loopback port; 0 takes a free one")->check(CLI::Range(0, 65535));
    app.add_option("--data-dir", options.dataDir, "Where the accounts are saved");
    app.add_option("--content-dir", options.contentDir, "The folder with the tables and texts");
    // The help shows this word instead of the number drawn for the run.
    app.add_option("--seed", options.seed, "Decides chests, shops and bots")->default_str("random");
    app.add_flag("--veteran", options.veteran, "New accounts start past training, able to reach every screen");
    app.add_option("--speed", options.speed, "Battles run this many times as fast")->check(CLI::Range(1, 1000));
}

void serve(const server::Options& options) {
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { stopRequested = 1; });
    // Writing to a client that has gone then fails with an error instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);

    server::Server server(options);
    std::cout << "Listening on 127.0.0.1:" << server.port() << std::endl;
    while (!stopRequested)
        server.poll(POLL_INTERVAL);
}

}

// The outer handler takes what fails before the options are read: the random device may be missing.
int main(int argc, char** argv) try {
    server::Options options{.contentDir = GULLHAVEN_SERVER_CONTENT,
                            .dataDir = defaultDataDir(),
                            .port = DEFAULT_PORT,
                            .seed = std::random_device()(),
                            .log = [](const std::string& line) { std::cerr << line + '\n'; }};
    CLI::App app("Gull Haven's local server: accounts, clans and battles for clients on this machine.");
    describe(app, options);

    try {
        app.parse(argc, argv);
        serve(options);
        return 0;
    } catch (const CLI::Success& help) {
        // A request for help also arrives as an exception derived from `ParseError`; the general
        // handler below would give it the code of a usage error.
        return app.exit(help);
    } catch (const std::exception& error) {
        std::cerr << "gullhaven-server: " << error.what() << '\n';
        return dynamic_cast<const CLI::ParseError*>(&error) ? USAGE_ERROR : 1;
    }
} catch (const std::exception& error) {
    std::cerr << "gullhaven-server: " << error.what() << '\n';
    return 1;
}
