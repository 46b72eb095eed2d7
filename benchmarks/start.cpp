// The real program, from its start until its loading view begins to close.

#include "base/Errors.h"
#include "server/Server.h"
#include "support/Measure.h"
#include "support/ScratchFolder.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>

namespace {

// Odd, so that the sorted times have a middle one: of five, `times[2]` is reported, and a single
// slow start does not become the result.
constexpr int STARTS = 5;
constexpr std::string_view CLOSING_LINE = "the loading view closes";

/// Gives the process, and the end of a pipe from which its log can be read without waiting.
std::pair<pid_t, int> launch(int port, const std::string& dataFolder) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw Error("no pipe");
    // The server runs in this same thread, so a read that waited for the client would stop the
    // server that the client is talking to.
    fcntl(ends[0], F_SETFL, O_NONBLOCK);
    const pid_t client = fork();
    if (client == 0) {
        // The copy does not inherit the close-on-exec flag, so it outlives `execl` while both
        // original ends close.
        dup2(ends[1], STDERR_FILENO);
        execl(GULLHAVEN_PROGRAM, GULLHAVEN_PROGRAM, "--port", std::to_string(port).c_str(), "--data-dir",
              dataFolder.c_str(), "--size", "576x1024", nullptr);
        _exit(EXIT_FAILURE);
    }
    // While this process held a writing end, `read` would never return 0 and the end of the client
    // would go unnoticed.
    close(ends[1]);
    return {client, ends[0]};
}

double secondsToStart(server::Server& server, const std::string& dataFolder) {
    const auto begin = std::chrono::steady_clock::now();
    const auto [client, pipe] = launch(server.port(), dataFolder);
    // The search covers the whole log, since the closing line may arrive split between two reads.
    for (std::string log; log.find(CLOSING_LINE) == log.npos; server.poll(1)) {
        char chunk[4096];
        const ssize_t count = read(pipe, chunk, sizeof chunk);
        if (count == 0) throw Error("the client has ended:\n" + log);
        if (count > 0) log.append(chunk, count);
    }
    // Taken before the client is stopped, so its shutdown does not count.
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - begin;
    kill(client, SIGTERM);
    waitpid(client, nullptr, 0);
    close(pipe);
    return elapsed.count();
}

}

int main() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    server::Server server({.contentDir = GULLHAVEN_SERVER_CONTENT, .veteran = true});
    const tests::ScratchFolder data;

    std::vector<double> times;
    for (int i = 0; i < STARTS; ++i)
        times.push_back(secondsToStart(server, data.path()));
    std::sort(times.begin(), times.end());
    bench::report("start.seconds", times[STARTS / 2]);
}
