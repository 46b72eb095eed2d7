// Moving sprites over three full-screen layers, drawn by the stage and by SDL's renderer in turns.

#include "stage/display/Stage.h"
#include "host/sdl/SdlHost.h"
#include "stage/Engine.h"
#include "stage/display/Image.h"
#include "stage/render/Bitmap.h"
#include "support/Measure.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

namespace {

using namespace stage;

constexpr int WIDTH = 576, HEIGHT = 1024;
constexpr int LAYERS = 3, SPRITES = 2000, SPRITE_SIDE = 48;

/// The layers are all the same picture, and the sprites another.
Bitmap picture(int width, int height) {
    // Alpha runs from 128 to 255, so every pixel is at least half opaque and most need blending:
    // at (5, 3) it is 128 + 6 = 134. No colour exceeds its alpha, so the pixels also hold as
    // premultiplied ones.
    Bitmap pixels(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.at(x, y) = {uint8_t(x % 128), uint8_t(y % 128), 64, uint8_t(128 + (x ^ y) % 128)};
    return pixels;
}

// Depends on nothing but its arguments, so both scenes draw the same picture. Sprite 10 in frame 2
// stands at 376 % 528 + 0.25 = 376.25 and 920 % 976 + 0.25 = 920.25. The quarter keeps sprites off
// whole pixels, and the remainders keep them within the screen.
Point placeOf(int sprite, int frame) {
    return {(sprite * 37 + frame * 3) % (WIDTH - SPRITE_SIDE) + 0.25,
            (sprite * 91 + frame * 5) % (HEIGHT - SPRITE_SIDE) + 0.25};
}

class StageScene {
public:
    StageScene() {
        const auto layer = Texture::fromBitmap(picture(WIDTH, HEIGHT));
        const auto sprite = Texture::fromBitmap(picture(SPRITE_SIDE, SPRITE_SIDE));
        for (int i = 0; i < LAYERS; ++i)
            engine.stage().emplace<Image>(layer);
        // Added after the layers, so that the sprites lie on top.
        for (int i = 0; i < SPRITES; ++i)
            sprites_.push_back(&engine.stage().emplace<Image>(sprite));
    }

    void draw(int frame) {
        for (int i = 0; i < SPRITES; ++i)
            sprites_[i]->setPosition(placeOf(i, frame));
        host->runFrame();
        host->drawFrame();
    }

    // Declared before the engine, which is built on it and must be destroyed first.
    Ref<host::Host> host = host::sdl::openDrawingHost({WIDTH, HEIGHT});
    Engine engine{*host};

private:
    std::vector<Image*> sprites_;
};

class SdlScene {
public:
    SdlScene() {
        // Hints count only if set before what they govern is created: the first two before the
        // renderer, the last before the textures. Naming a driver makes SDL turn batching off
        // unless it is asked for.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        renderer_ = SDL_CreateRenderer(SDL_CreateWindow("", 0, 0, WIDTH, HEIGHT, SDL_WINDOW_OPENGL), -1,
                                       SDL_RENDERER_ACCELERATED);
        if (!renderer_) throw Error(SDL_GetError());
        layer_ = upload(picture(WIDTH, HEIGHT));
        sprite_ = upload(picture(SPRITE_SIDE, SPRITE_SIDE));
    }

    void draw(int frame) {
        SDL_RenderClear(renderer_);
        for (int i = 0; i < LAYERS; ++i)
            SDL_RenderCopy(renderer_, layer_, nullptr, nullptr);
        for (int i = 0; i < SPRITES; ++i) {
            const Point place = placeOf(i, frame);
            const SDL_FRect target{float(place.x), float(place.y), SPRITE_SIDE, SPRITE_SIDE};
            SDL_RenderCopyF(renderer_, sprite_, nullptr, &target);
        }
        // Sends the batched commands to OpenGL without presenting, so no wait for the display gets
        // into the time.
        SDL_RenderFlush(renderer_);
    }

private:
    SDL_Texture* upload(const Bitmap& pixels) {
        SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                 pixels.width(), pixels.height());
        // The pitch is in bytes, four a pixel.
        SDL_UpdateTexture(texture, nullptr, pixels.data(), pixels.width() * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        return texture;
    }

    SDL_Renderer* renderer_;
    SDL_Texture *layer_, *sprite_;
};

/// By the wall clock, since the rasteriser has threads of its own. The first frame takes the context over.
template <class Scene>
void timeFrames(Scene& scene, std::vector<double>& milliseconds) {
    // Four of the five frames count, so 200 rounds give 800 times for each scene and 25 rounds
    // give 100.
    for (int frame = 0; frame < 5; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        scene.draw(frame);
        // Waits until the drawing is done; otherwise only the handing over of commands might be
        // timed.
        glFinish();
        if (frame > 0)
            milliseconds.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
}

/// Low enough to leave out the frames that other work on the machine slowed.
double lowerQuartile(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    // Of 100 sorted values this is the 26th; the list must not be empty.
    return values[values.size() / 4];
}

void compare(const std::string& name, int rounds) {
    StageScene ours;
    // One frame before SDL's renderer exists, so that the stage's first drawing is not among the
    // times.
    ours.draw(0);
    SdlScene theirs;
    std::vector<double> ourTimes, theirTimes;
    // The scenes alternate, so a slow spell of the machine falls on both.
    for (int round = 0; round < rounds; ++round) {
        timeFrames(theirs, theirTimes);
        timeFrames(ours, ourTimes);
    }
    bench::report("stage." + name + "_ms", lowerQuartile(ourTimes));
    bench::report("stage." + name + "_ratio", lowerQuartile(ourTimes) / lowerQuartile(theirTimes));
}

void count() {
    StageScene scene;
    // Three frames go first, so that the allocations counted are those of a later frame, not of
    // the start.
    for (int frame = 0; frame < 3; ++frame)
        scene.draw(frame);
    bench::report("stage.draw_calls", scene.engine.drawCalls());
    bench::report("stage.allocations", double(bench::allocationsOf([&] { scene.draw(3); })));
}

}

int main() {
    // The driver reads its switch once, so the run without rasterising needs a process of its own.
    const pid_t child = fork();
    if (child == 0) {
        // Set before the child makes its first scene, and so before the driver is loaded.
        setenv("GALLIUM_NOOP", "1", 1);
        // With its own thread, that mode of the driver writes past its buffers.
        setenv("GALLIUM_THREAD", "0", 1);
        compare("cpu", 200);
        return 0;
    }
    // Stays 1 if there is no child to wait for, so a failed fork ends in a failing exit code.
    // Waiting first also keeps the two runs from competing for the processor.
    int status = 1;
    waitpid(child, &status, 0);
    count();
    compare("frame", 25);
    return status == 0 ? 0 : 1;
}
