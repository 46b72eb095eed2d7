#pragma once

#include "stage/events/EventDispatcher.h"

#include <memory>

namespace host {
class Host;
}

namespace stage {

/// One client's display: its two stages, main clock, fonts, input and drawing. It runs with its host's frames from the
/// moment it is made.
///
/// A frame is "enterFrame" on both stages, then the main clock, then the controls that wait to be laid out.
class Engine final : public EventDispatcher {
public:
    static constexpr std::string_view ROOT_CREATED = "rootCreated";
    /// A lost drawing context was replaced. Textures come back by themselves.
    static constexpr std::string_view CONTEXT_CREATED = "contextCreated";

    static void describe(Describe<Engine>& type);

    explicit Engine(host::Host& host);
    ~Engine() override;

    /// The engine whose host is running, or ran last. Several may live in one process: each becomes current when it
    /// is made, and whenever its host begins a turn or delivers input. `current` throws when there is none.
    static Engine& current();
    static Engine* findCurrent();
    void makeCurrent();

    host::Host& host() const { return *host_; }
    Stage& stage() const { return *stage_; }
    NativeStage& nativeStage() const { return *nativeStage_; }
    /// The main clock.
    Juggler& juggler() const { return *juggler_; }
    FontLibrary& fonts() const { return *fonts_; }
    input::Keyboard& keyboard() const { return *keyboard_; }

    /// The container at the bottom of the stage that the game lives in; null until it is set.
    Container* root() const { return root_.get(); }
    void setRoot(const Ref<Container>& root);

    void setBackground(uint32_t color) { background_ = color; }

    /// Smooths the edges of what is drawn: 0 is none, 1 the least. The window may have to make a new drawing context.
    void setAntiAliasing(int level);

    /// The frame rate and draw calls in the stage's top left corner, over everything else.
    void setShowStats(bool show);
    /// Null while they are not shown.
    display::Statistics* statistics() const { return statistics_.get(); }

    /// What a touch at that point of the window lands on.
    DisplayObject* hitTest(Point point) const;

    /// Calls back once, at the end of this frame.
    void beforeDrawing(Listener<> callback) { beforeDrawing_.push_back(std::move(callback)); }

    /// Draws a frame and reads it back.
    Bitmap screenshot();
    /// Of the last frame.
    int drawCalls() const;
    int maxTextureSize();

private:
    void listenToHost();
    void onFrame(double seconds);
    void onResized();
    void onActiveChanged(bool active);
    void onFullScreenChanged(bool fullScreen);
    void onContextReplaced();
    void settle();
    void draw();
    Painter& painter();

    Ref<host::Host> host_;
    std::unique_ptr<Painter> painter_;
    Ref<FontLibrary> fonts_;
    Ref<Juggler> juggler_;
    Ref<input::Keyboard> keyboard_;
    Ref<input::TouchRouter> touches_;
    Ref<Stage> stage_;
    Ref<NativeStage> nativeStage_;
    Weak<Container> root_;
    Ref<display::Statistics> statistics_;
    std::vector<Listener<>> beforeDrawing_;
    uint32_t background_ = 0;
};

/// The main clock of the current engine.
Juggler& mainClock();

}
