#include "host/Audio.h"

namespace host {
namespace {

class SilentVoice final : public Audio::Voice {
public:
    explicit SilentVoice(bool loop) : loop_(loop) {}

    bool isPlaying() const override { return loop_; }
    void setVolume(double) override {}

private:
    bool loop_;
};

}

std::shared_ptr<Audio::Clip> Audio::decode(std::string_view) {
    return std::make_shared<Clip>();
}

std::unique_ptr<Audio::Voice> Audio::play(const std::shared_ptr<Clip>&, bool loop, double) {
    return std::make_unique<SilentVoice>(loop);
}

}
