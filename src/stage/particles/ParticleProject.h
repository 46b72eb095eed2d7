#pragma once

#include "stage/display/DisplayObject.h"
#include "stage/particles/Emitter.h"

namespace stage::particles {

/// Emitters that play together, each under an id. They emit for as long as the project is stepped.
class ParticleProject final : public virtual Object {
public:
    static void describe(Describe<ParticleProject>& type);

    /// A later emitter is drawn on top. An id that is taken is an `ArgumentError`.
    void addEmitter(std::string id, const XmlDocument& config, Emitter::Textures textures);
    /// Null for an unknown id. Valid until the next emitter is added.
    const Emitter* findEmitter(std::string_view id) const;

    /// Moves the place where every emitter bears its particles.
    void moveTo(Point position);
    /// A `spawn` element takes effect once the project holds the emitter that it names.
    void step(double seconds);
    void reset();

    void draw(Painter& painter) const;

private:
    std::vector<std::pair<std::string, Emitter>> emitters_;
};

/// Shows a project in the container that holds it. Without a project it does nothing.
class ParticlePlayer final : public DisplayObject {
public:
    static void describe(Describe<ParticlePlayer>& type);

    const Ref<ParticleProject>& project() const { return project_; }
    void setProject(Ref<ParticleProject> project) { project_ = std::move(project); }

    void step(double seconds);
    void reset();

protected:
    void drawContent(Painter& painter) override;

private:
    Ref<ParticleProject> project_;
};

}
