/*
 * Runs particle emitters only while they can be seen, by putting them on a clock and taking them
 * off again as a view enters and leaves the stage.
 */
#include "game/view/kit/Ambience.h"

#include "stage/particles/ImageParticles.h"

namespace game::view {

void setEmitting(DisplayObject& particles, bool emitting, Juggler& clock) {
    const Ref<stage::particles::ImageParticles> emitter = &cast<stage::particles::ImageParticles>(particles);
    if (!emitting) return clock.remove(emitter);
    clock.add(emitter);
    emitter->start();
}

void runWhileOnStage(DisplayObject& particles, DisplayObject& view, Juggler& clock) {
    // The clock is held weakly, so the listeners do not keep it alive.
    const auto set = [&particles, clock = Weak<Juggler>(clock)](bool on) { setEmitting(particles, on, *clock); };
    view.addEventListener(stage::Event::ADDED_TO_STAGE, {&particles, [set] { set(true); }});
    view.addEventListener(stage::Event::REMOVED_FROM_STAGE, {&particles, [set] { set(false); }});
    // A view already on the stage has had its event, so the emitter is started here.
    if (view.stage()) set(true);
}

}
