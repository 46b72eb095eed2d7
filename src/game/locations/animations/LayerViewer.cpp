/*
 * Holds the elements of one battle layer in an inner container and drives them together. Elements
 * enter through add(), which also files each under its kind; the playback calls and advanceTime()
 * run over those lists, so time reaches an element through its list and not through the container.
 * A state goes to the state clips, and their "complete" comes back out as the layer's own. Height
 * shifts the inner container, not the layer.
 */
#include "game/locations/animations/LayerViewer.h"

#include "extensions/particles/SParticleSystem.h"
#include "game/locations/animations/StateImageClip.h"
#include "stage/display/FrameClip.h"
#include "stage/particles/ImageParticles.h"

namespace game::locations {

void LayerViewer::describe(Describe<LayerViewer>& type) {
    type.base<Container, IAnimatable>()
        .property("id", &LayerViewer::id, &LayerViewer::setId)
        .property("moveZ", &LayerViewer::moveZ, &LayerViewer::setMoveZ)
        .property("z", &LayerViewer::z, &LayerViewer::setZ)
        .property("customY", &LayerViewer::customY, &LayerViewer::setCustomY)
        .property("timeScale", &LayerViewer::timeScale, &LayerViewer::setTimeScale);
}

LayerViewer::LayerViewer(std::string layerName) : layerName_(std::move(layerName)), content_(emplace<Container>()) {
    setName(layerName_);
}

// The lists hold bare pointers, which stay valid because content_ keeps the elements. An element
// of some other type is only inserted, so the layer neither plays nor advances it.
void LayerViewer::add(const DescriptionType& type, const Ref<DisplayObject>& element) {
    if (type == DescriptionType::CLIP)
        clips_.push_back(&cast<FrameClip>(*element));
    else if (type == DescriptionType::STATE)
        states_.push_back(&cast<StateImageClip>(*element));
    else if (type == DescriptionType::PARTICLE)
        particles_.push_back(&cast<stage::ImageParticles>(*element));
    else if (type == DescriptionType::SPARTICLE)
        projects_.push_back(&cast<::extensions::particles::SParticleSystem>(*element));
    content_.insert(element);
}

template <class Action>
void LayerViewer::forEachClip(Action action) {
    for (FrameClip* clip : clips_)
        action(*clip);
    for (StateImageClip* clip : states_)
        action(*clip);
}

void LayerViewer::setState(std::string_view value, bool startOver) {
    // A repeated state ends here, so startOver has an effect only together with a new name.
    if (value == state_) return;
    previous_ = std::exchange(state_, std::string(value));
    for (StateImageClip* clip : states_) {
        clip->setState(state_, startOver);
        // Once for each clip, however often the state changes.
        clip->addEventListener(stage::Event::COMPLETE, {this, &LayerViewer::onStateComplete});
    }
}

void LayerViewer::play() {
    forEachClip([](auto& clip) { clip.play(); });
    for (auto* system : particles_)
        system->start();
    for (auto* system : projects_)
        system->play();
}

void LayerViewer::pause() {
    forEachClip([](auto& clip) { clip.pause(); });
    stopParticles(false);
}

void LayerViewer::stop() {
    forEachClip([](auto& clip) { clip.stop(); });
    stopParticles(true);
}

void LayerViewer::stopParticles(bool clearParticles) {
    for (auto* system : particles_)
        system->stop(clearParticles);
    for (auto* system : projects_)
        system->stop(clearParticles);
}

void LayerViewer::advanceTime(double time) {
    // At a scale of 0.5, a tick of 0.2 moves clips and emitters on by 0.1.
    const double step = time * timeScale_;
    const auto advance = [&](IAnimatable& element) { element.advanceTime(step); };
    forEachClip(advance);
    for (auto* system : particles_)
        advance(*system);
    for (auto* system : projects_)
        advance(*system);
}

void LayerViewer::setZ(double z) {
    z_ = z;
    // With z at 30 the content sits at y = -30, which is higher on the screen since y grows
    // downwards. Turning moveZ off later keeps the last offset.
    if (moveZ_) content_.setY(-z);
}

void LayerViewer::setFlag(std::string_view key) {
    if (!isFlag(key)) flags_.emplace_back(key);
}

bool LayerViewer::isFlag(std::string_view key) const {
    return std::find(flags_.begin(), flags_.end(), key) != flags_.end();
}

void LayerViewer::resume() {
    // play() reaches just the current clip of each state clip, so the hidden ones are set going
    // here.
    for (StateImageClip* clip : states_)
        clip->resume();
    play();
}

void LayerViewer::onStateComplete() {
    dispatchEventWith(stage::Event::COMPLETE);
}

}
