#pragma once

#include "base/Ref.h"
#include "host/Audio.h"

#include <string>

namespace host {
class Download;
class Host;
}

namespace stage::sound {

/// One MP3. It is fetched and decoded, off the frame, when it is first asked for.
class Sound final : public virtual Object {
public:
    Sound(std::string name, std::string bytes);
    ~Sound() override;

    /// From a file of the application or a web address. A file that is not there is an error at once.
    static Ref<Sound> at(host::Host& host, const std::string& address);

    /// Null until it is ready: ask again each frame.
    std::shared_ptr<host::Audio::Clip> clip(host::Host& host);
    /// It cannot be had or decoded; the log has the reason.
    bool failed() const { return failed_; }

private:
    void decode(host::Host& host);
    void fail(const std::string& reason);

    std::string name_, bytes_;
    bool isFile_ = false, decoding_ = false, failed_ = false;
    std::unique_ptr<host::Download> download_;
    std::shared_ptr<host::Audio::Clip> clip_;
};

}
