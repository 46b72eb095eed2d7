/*
 * Gets a clip from bytes, a file or a download in steps that calls of `clip` push forward. A
 * finished download hands over its bytes, decoding runs as a worker job, and a later call finds
 * the clip. A failure at either stage is logged and final.
 */
#include "stage/sound/Sound.h"

#include "base/Errors.h"
#include "base/Log.h"
#include "host/Files.h"
#include "host/Host.h"
#include "host/Network.h"
#include "host/Workers.h"

#include <utility>

namespace stage::sound {

Sound::Sound(std::string name, std::string bytes) : name_(std::move(name)), bytes_(std::move(bytes)) {}

// Defaulted here because `unique_ptr` needs the whole `Download` type to delete it, and the header
// only declares it.
Sound::~Sound() = default;

Ref<Sound> Sound::at(host::Host& host, const std::string& address) {
    const auto sound = make<Sound>(address, "");
    if (host::isWebAddress(address))
        sound->download_ = host.network().fetch(address);
    else if (host.files().exists(address))
        sound->isFile_ = true;
    else
        throw Error(address + " is missing");
    return sound;
}

std::shared_ptr<host::Audio::Clip> Sound::clip(host::Host& host) {
    if (download_ && download_->poll()) {
        const auto ended = std::move(download_);
        bytes_ = std::move(ended->bytes);
        if (!ended->error.empty()) fail(ended->error);
    }
    // `exchange` comes last, so the flag is set only when decoding really begins; it is never
    // reset, as `decode` moves `bytes_` away.
    if (!download_ && !failed_ && !std::exchange(decoding_, true)) decode(host);
    return clip_;
}

void Sound::decode(host::Host& host) {
    struct Job {
        std::string path, bytes, error;
        std::shared_ptr<host::Audio::Clip> clip;
    };
    const auto job = std::make_shared<Job>(Job{isFile_ ? name_ : "", std::move(bytes_)});
    // The job does not touch the sound, which may be gone before it ends; both callbacks share
    // `job` instead.
    host.workers().run(
        [job, &files = host.files(), &audio = host.audio()] {
            try {
                job->clip = audio.decode(job->path.empty() ? job->bytes : files.read(job->path));
            } catch (const std::exception& error) {
                job->error = error.what();
            }
        },
        [job, self = Weak<Sound>(this)] {
            if (!self) return;
            self->clip_ = job->clip;
            if (!job->clip) self->fail(job->error);
        });
}

void Sound::fail(const std::string& reason) {
    failed_ = true;
    Log::error("cannot play " + name_ + ": " + reason);
}

}
