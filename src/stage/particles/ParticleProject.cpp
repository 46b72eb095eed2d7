/*
 * Runs a group of emitters as one effect, which a display object shows. A step moves the emitters
 * on and then bears particles where those of a named emitter have died. The player passes
 * stepping, resetting and drawing on to its project.
 */
#include "stage/particles/ParticleProject.h"

#include "stage/Describing.h"

namespace stage::particles {

void ParticleProject::describe(Describe<ParticleProject>& type) {
    type.base<>();
}

void ParticleProject::addEmitter(std::string id, const XmlDocument& config, Emitter::Textures textures) {
    if (findEmitter(id)) throw ArgumentError("Duplicate emitter: " + id);
    emitters_.emplace_back(std::move(id), Emitter(config, std::move(textures)));
}

const Emitter* ParticleProject::findEmitter(std::string_view id) const {
    for (const auto& [name, emitter] : emitters_)
        if (name == id) return &emitter;
    return nullptr;
}

void ParticleProject::moveTo(Point position) {
    for (auto& [id, emitter] : emitters_)
        emitter.setPosition(position);
}

void ParticleProject::step(double seconds) {
    // Every emitter advances before deaths are read, so a spawner has moved on whether it was
    // added before or after the emitter that names it.
    for (auto& [id, emitter] : emitters_)
        emitter.advance(seconds, seconds);
    for (auto& [id, emitter] : emitters_) {
        const EmitterConfig& config = emitter.config();
        // Looked up anew on each step, since adding an emitter may move the others in memory and
        // leave a kept pointer dangling.
        const Emitter* spawner = config.spawnerId.empty() ? nullptr : findEmitter(config.spawnerId);
        if (!spawner) continue;
        for (const Point death : spawner->deaths())
            for (int i = 0; i < config.spawnCount; ++i)
                emitter.spawn(death);
    }
}

void ParticleProject::reset() {
    for (auto& [id, emitter] : emitters_)
        emitter.clear();
}

void ParticleProject::draw(Painter& painter) const {
    for (const auto& [id, emitter] : emitters_)
        emitter.draw(painter);
}

void ParticlePlayer::describe(Describe<ParticlePlayer>& type) {
    type.base<DisplayObject>();
}

void ParticlePlayer::step(double seconds) {
    if (project_) project_->step(seconds);
}

void ParticlePlayer::reset() {
    if (project_) project_->reset();
}

void ParticlePlayer::drawContent(Painter& painter) {
    if (project_) project_->draw(painter);
}

}
