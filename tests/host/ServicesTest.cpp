/*
 * Tests what the host offers the game beyond its window: downloads, the store on disk and sound.
 * Downloads talk to a peer on loopback that the test itself answers for, on the same thread. The
 * store is tried on a full disk, under a kill in mid-write and with damaged files; a second
 * DiskStore on the same folder stands for a later run. The audio tests name SDL's driver in the
 * environment, which has to happen before openAudio.
 */
#include "base/Errors.h"
#include "host/Network.h"
#include "host/sdl/DiskStore.h"
#include "host/sdl/MixerAudio.h"
#include "support/FullDisk.h"
#include "support/LoopbackPeer.h"
#include "support/Printers.h"
#include "support/TestHost.h"
#include "support/TestLog.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>

using host::sdl::DiskStore;
namespace fs = std::filesystem;

namespace {

struct Downloads : Test {
    /// Gives the bytes, or "error".
    std::string fetch(const std::string& url, std::vector<std::string> heads = {}) {
        // `heads` are the status lines and headers to answer with, one per request; with none,
        // nothing is answered, as for a file address.
        const auto download = host.network().fetch(url);
        std::size_t answered = 0;
        EXPECT_TRUE(host.playUntil([&] {
            // Answering and polling share one loop because both run on this thread. The body is
            // "cargo" whatever the head says, so an "error" for a 404 comes from its status.
            if (answered < heads.size() && peer.answerHttp(heads[answered], "cargo")) ++answered;
            return download->poll();
        }));
        return download->error.empty() ? download->bytes : "error";
    }

    tests::TestHost host;
    tests::LoopbackPeer peer;
};

TEST_F(Downloads, FollowRedirectsAndReportFailures) {
    EXPECT_EQ(fetch(peer.url("/a"), {"302 Found\r\nLocation: " + peer.url("/b"), "200 OK"}), "cargo");
    EXPECT_EQ(fetch(peer.url("/a"), {"404 Not Found"}), "error");
}

TEST_F(Downloads, NeverReadLocalFiles) {
    const std::string secret = host.dataFolder().write("secret", "key");
    EXPECT_EQ(fetch("file://" + secret), "error");
    EXPECT_EQ(fetch(secret), "error");
    // The first request is a proper one; it is the redirect that leads to the disk, so the target
    // of a redirect has to be checked as well.
    EXPECT_EQ(fetch(peer.url("/a"), {"302 Found\r\nLocation: file://" + secret}), "error");
}

TEST(DiskStore, AWriteThatFailsLeavesTheFormerDocumentWhole) {
    const tests::ScratchFolder folder;
    DiskStore store(folder.path() / "new/place");
    EXPECT_EQ(store.read("doc"), std::nullopt);
    store.write("doc", "first");

    std::string failure;
    tests::onAFullDisk([&] {
        try {
            store.write("doc", "too long for the disk");
        } catch (const Error& error) {
            failure = error.what();
        }
    });

    EXPECT_THAT(failure, StartsWith("cannot write "));
    // Looks at the whole folder, so a half-written file left beside the document would fail this
    // too.
    EXPECT_EQ(folder.everything(), "first");
}

TEST(DiskStore, OnAFullDiskTheDeviceIdAndKeyServeTheRunAndAreWrittenOnceThereIsRoom) {
    const tests::ScratchFolder folder;
    DiskStore store(folder.path());
    std::string id, sealed;
    tests::onAFullDisk([&] {
        id = store.deviceId();
        sealed = store.protect("login");
        EXPECT_EQ(store.deviceId(), id);
    });
    EXPECT_TRUE(tests::logged("device.id is kept in memory for now: cannot write "));
    EXPECT_FALSE(exists(folder.path() / "device.id"));

    // These two calls do more than compare: with room again, the first writes the id and the
    // second the key, and `later` can know both only from the disk. "again" and "login" have five
    // letters each, so their sealed forms are equally long.
    EXPECT_EQ(store.deviceId(), id);
    EXPECT_EQ(store.protect("again").size(), sealed.size());
    DiskStore later(folder.path());
    EXPECT_EQ(later.deviceId(), id);
    EXPECT_EQ(later.unprotect(sealed), "login");
}

TEST(DiskStore, AProcessKilledWhileItWritesLeavesOneWholeDocument) {
    const tests::ScratchFolder folder;
    DiskStore store(folder.path());
    // The lengths differ by 299,999 characters, so a cut or mixed file matches neither document.
    const std::string sealed = store.protect("login"), documents[] = {sealed + std::string(300'000, 'a'), sealed + "b"};
    // Written before the first fork, so a writer killed before its first write still leaves a
    // document to find.
    store.write("record", documents[0]);
    for (int round = 0; round < 40; ++round) {
        const pid_t writer = fork();
        if (writer == 0) {
            for (unsigned turn = 0;; ++turn)
                store.write("record", documents[turn % 2]);
        }
        // The kill comes a little later in each round, from 2 ms up to 11.75 ms, to hit different
        // moments of a write.
        usleep(2000 + round * 250);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        const std::string kept = DiskStore(folder.path()).read("record").value_or("");
        ASSERT_TRUE(kept == documents[0] || kept == documents[1]) << "round " << round << ": " << kept.size();
    }
    EXPECT_EQ(DiskStore(folder.path()).unprotect(sealed), "login");
}

TEST(DiskStore, SecretsAndTheDeviceIdBelongToOneFolder) {
    const tests::ScratchFolder folder, other;
    const std::string sealed = DiskStore(folder.path()).protect("parley"), id = DiskStore(folder.path()).deviceId();
    DiskStore store(folder.path()), stranger(other.path());
    EXPECT_EQ(store.unprotect(sealed), "parley");
    EXPECT_EQ(store.deviceId(), id);
    EXPECT_NE(stranger.deviceId(), id);
    EXPECT_EQ(fs::status(folder.path() / "store.key").permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // Gives the stranger a key first, so that the throw below comes from a key that does not fit.
    stranger.protect("its own key");
    EXPECT_THROW(stranger.unprotect(sealed), Error);
    for (const std::string& damaged : {sealed.substr(2), sealed.substr(0, 10), "zz" + sealed.substr(2)})
        EXPECT_THROW(store.unprotect(damaged), Error);

    // The store has already given its id, yet reads the file again: the damaged one is set aside
    // under a new name and an id of the usual length takes its place.
    folder.write("device.id", "cut");
    EXPECT_THAT(store.deviceId(), SizeIs(id.size()));
    EXPECT_TRUE(tests::logged("device.id is damaged") && exists(folder.path() / "device.id.damaged"));
}

TEST(Audio, WithoutADeviceTheGameRunsSilent) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    const auto audio = host::sdl::openAudio();
    EXPECT_TRUE(tests::logged("no sound device"));
    // Decoding and playing still work without a device and give a voice that is not playing, so
    // callers need no special case.
    EXPECT_FALSE(audio->play(audio->decode("anything"), false, 1)->isPlaying());
}

TEST(Audio, TheMixerPlaysWhatItCanDecodeAndOutlivesNoVoice) {
    using namespace std::string_view_literals;
    // Four silent samples.
    constexpr auto WAVE =
        "RIFF\x2c\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x44\xac\0\0\x88\x58\1\0\2\0\x10\0data\x08\0\0\0\0\0\0\0\0\0\0\0"sv;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto audio = host::sdl::openAudio();
    EXPECT_THROW(audio->decode("not a sound at all, by any measure"), Error);

    std::vector<std::unique_ptr<host::Audio::Voice>> voices;
    // Adds looping voices, which do not end by themselves, until one is not playing. That makes
    // 33: thirty-two play at once, and the next gets a silent voice instead of an error.
    for (const auto clip = audio->decode(WAVE); voices.empty() || voices.back()->isPlaying();)
        voices.push_back(audio->play(clip, true, 0));
    // The audio goes before its voices, and the clip went with the loop; a voice still held must
    // go on answering.
    audio.reset();
    EXPECT_THAT(voices, SizeIs(33));
    EXPECT_TRUE(voices.front()->isPlaying());
}

}
