/*
 * Plays one client as a person would: finds elements by path or text, waits for them and touches
 * them. Searches go through shownWhere, which sees only what is shown and in view, and touches go
 * through the engine's hit test, so a covered button cannot be tapped. Waiting steps the whole
 * journey, server and other clients included, until a condition holds or the time is up. Several
 * engines may live side by side, so engine() makes this client's current before handing it out.
 */
#include "journeys/support/Player.h"

#include "base/Unicode.h"
#include "game/managers/localization/LocalizationManager.h"
#include "game/managers/windows/WindowsManager.h"
#include "game/modules/net/NetEventCommandHandler.h"
#include "game/modules/preloaders/PreloaderManager.h"
#include "game/view/ElementNames.h"
#include "game/view/windows/WindowMediator.h"
#include "game/view/windows/WindowView.h"
#include "journeys/support/Journey.h"
#include "stage/controls/TextEntry.h"
#include "stage/input/Touch.h"
#include "stage/text/TextLabel.h"
#include "support/StageTest.h"

namespace tests {

using namespace game;

namespace {

/// An outlined glyph may reach this far beyond its line, as a share of the font's size.
constexpr double OVERFLOW_TOLERANCE = 0.3;

Settings settingsFor(int port) {
    Settings settings = Settings::forLocalServer(port);
    settings.androidAppLink = "https://store.example/gullhaven";
    return settings;
}

using Visit = std::function<void(DisplayObject&)>;

/// Visits what is neither hidden nor faded out, from the bottom up.
void visitShown(DisplayObject& object, const Visit& visit) {
    // A hidden container ends the walk here, and its children count as hidden with it.
    if (!object.visible() || object.alpha() == 0) return;
    visit(object);
    if (const auto* container = as<Container>(&object))
        for (const Ref<DisplayObject>& child : container->children())
            visitShown(*child, visit);
}

// Sideways more than one pixel must show, so on a stage 576 wide a box that starts at 575 is out;
// this leaves out a neighbour that only touches the edge. The object must be on a stage.
bool isInView(const DisplayObject& object) {
    const Rect box = object.getBounds(nullptr);
    return box.x < object.stage()->stageWidth() - 1 && box.x + box.width > 1 && box.y < object.stage()->stageHeight() &&
           box.y + box.height > 0;
}

std::vector<DisplayObject*> shownWhere(Engine& engine, const std::function<bool(DisplayObject&)>& test) {
    std::vector<DisplayObject*> found;
    // The native stage comes second, so what lies on it ends up behind the main stage's finds, and
    // callers that take the last one prefer it.
    for (Stage* stage : {&engine.stage(), static_cast<Stage*>(&engine.nativeStage())})
        visitShown(*stage, [&](DisplayObject& object) {
            if (test(object) && isInView(object)) found.push_back(&object);
        });
    return found;
}

std::string textOf(const DisplayObject& object) {
    if (const auto* label = as<TextLabel>(&object)) return label->text();
    const auto* entry = as<TextEntry>(&object);
    return entry ? entry->text() : "";
}

/// A label or picture often takes no touches itself, and lies in the box that does.
bool reaches(const DisplayObject* hit, const DisplayObject& object) {
    const auto* container = as<Container>(&object);
    if (hit == &object || (container && container->contains(hit))) return true;
    // The hit may be a box around the object, such as the button around its label. The root is
    // ruled out by its missing parent, for it contains everything and would make each miss a hit.
    if (const auto* whole = as<Container>(hit); whole && whole->parent() && whole->contains(&object)) return true;
    return !object.touchable() && object.parent()->contains(hit);
}

bool looksLikeKey(const std::string& text, const ILocalizeProvider& texts) {
    // A space, a capital or punctuation makes it a text and not a key.
    if (text.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") != text.npos) return false;
    // "fight_exit" is a key by its underscore. "gold" is one only if the texts turn it into
    // another word: "Gold" in lower case is "gold" again and passes. Three characters or fewer,
    // such as "x10", pass without an underscore.
    return text.find('_') != text.npos || (text.size() > 3 && toLowerCase(texts.localize(text)) != text);
}

}

Player::Player(Journey& journey, const TestHostOptions& options, int port)
    : TestHost(options), journey_(journey), client_(*this, settingsFor(port)) {}

// The journey steps the other clients too and may leave one of their engines current, so this one
// is made current again.
void Player::step(double milliseconds) {
    journey_.step(milliseconds);
    engine();
}

Engine& Player::engine() const {
    client_.engine().makeCurrent();
    return client_.engine();
}

GameContext& Player::context() const {
    return *Ref<GameContext>(client_.context());
}

// Goes straight to the client's handler, past the socket and the server, which knows nothing of
// the message.
void Player::receive(std::string_view json) const {
    get<NetEventCommandHandler>().dispatchFrame(parseJson(json));
}

bool Player::waitUntilLoaded() {
    return playUntil([&] { return !get<PreloaderManager>().opened(); });
}

// Asks before the first step, so what already holds costs no time. The deadline is on the manual
// clock, and the condition may run once per frame, which lets callers act in it.
void Player::waitFor(const std::string& what, const std::function<bool()>& condition, double seconds) {
    for (const double deadline = clock().now() + seconds * 1000; !condition(); step())
        if (clock().now() > deadline) throw std::runtime_error("waited in vain for " + what + "; shown: " + text());
}

void Player::waitForScreen(std::string_view screenId) {
    const ScreenManager& screens = get<ScreenManager>();
    waitFor("the screen " + std::string(screenId),
            [&] { return screens.anyScreen(screenId) && !screens.isTransitionActive(); });
}

void Player::waitForWindow(const WindowId& id) {
    waitFor("the window " + id.toString(), [&] { return isOpen(id); });
    // A window counts as open from the start of its animation; this plays past the end of it.
    play(WindowView::ANIMATION_TIME + 0.1);
}

bool Player::isOpen(const WindowId& id) const {
    return get<WindowsManager>().isOpen(id);
}

common::injection::IInjector& Player::windowsInjector() const {
    // A derived class may name the protected member, and the pointer so formed works on any
    // WindowMediator. No Reach object is ever made.
    struct Reach : WindowMediator {
        static common::injection::IInjector& of(const WindowMediator& window) { return *(window.*&Reach::injector_); }
    };
    return Reach::of(*get<WindowsManager>().getWindow(WindowId::EXIT));
}

std::vector<DisplayObject*> Player::findAll(Path path) const {
    const std::vector<std::string> names = StringUtil::split(path, "/");
    const ElementNames called(&context());
    return shownWhere(engine(), [&](const DisplayObject& object) {
        // Matches from the end of the path: the last name must be the object's own, the others are
        // looked for among its containers, inner to outer, with gaps allowed. So "tabBar/shop"
        // finds a shop at any depth inside tabBar.
        auto name = names.rbegin();
        if (called.of(object) != *name++) return false;
        for (const DisplayObject* outer = object.parent(); outer && name != names.rend(); outer = outer->parent())
            if (called.of(*outer) == *name) ++name;
        return name == names.rend();
    });
}

DisplayObject* Player::find(Path path) const {
    const auto found = findAll(path);
    // Objects are visited from the bottom up, so the last one found lies on top.
    return found.empty() ? nullptr : found.back();
}

std::vector<DisplayObject*> Player::touchTargets() const {
    return shownWhere(engine(), [&](const DisplayObject& object) {
        return object.hasEventListener(TouchEvent::TOUCH) && reaches(engine().hitTest(centreOf(object)), object);
    });
}

DisplayObject* Player::findText(std::string_view text) const {
    const auto found = shownWhere(engine(), [&](const DisplayObject& object) { return textOf(object) == text; });
    return found.empty() ? nullptr : found.back();
}

DisplayObject& Player::element(Path path) {
    waitFor("the element " + std::string(path), [&] { return find(path); });
    return *find(path);
}

std::string Player::text(Path path) {
    std::string all;
    // Without a path it starts at the main stage and does not wait. waitFor relies on that when it
    // puts the text into its message, as element() would wait again.
    visitShown(path.empty() ? engine().stage() : element(path), [&](const DisplayObject& object) {
        if (const std::string shown = textOf(object); !shown.empty() && isInView(object))
            all += (all.empty() ? "" : " | ") + shown;
    });
    return all;
}

Point Player::centreOf(const DisplayObject& object) {
    const Rect box = object.getBounds(nullptr);
    return {box.x + box.width / 2, box.y + box.height / 2};
}

void Player::tap(Path path) {
    DisplayObject* reached = nullptr;
    waitFor("a touch to reach " + std::string(path), [&] {
        // Tries every match and keeps the last that a touch reaches, so a covered element of the
        // same name does not stand in the way.
        for (DisplayObject* object : findAll(path))
            if (reaches(engine().hitTest(centreOf(*object)), *object)) reached = object;
        return reached;
    });
    tap(*reached);
}

void Player::tap(const DisplayObject& object) {
    // Waiting runs frames, and the scene may drop the object in one of them; this keeps it alive
    // until the tap.
    const Ref<const DisplayObject> held = &object;
    waitFor("a touch to reach " + ElementNames(&context()).pathOf(&object),
            [&] { return reaches(engine().hitTest(centreOf(object)), object); });
    // The centre is taken anew, since the object may have moved during the wait.
    tap(centreOf(object).x, centreOf(object).y);
}

void Player::tapText(std::string_view text) {
    waitFor("the text " + std::string(text), [&] { return findText(text); });
    tap(*findText(text));
}

void Player::drag(const DisplayObject& from, Point to, double seconds) {
    drag(centreOf(from).x, centreOf(from).y, to.x, to.y, seconds);
}

std::vector<std::string> Player::problemsOnScreen() const {
    std::vector<std::string> problems;
    const ElementNames called(&context());
    visitShown(engine().stage(), [&](const DisplayObject& object) {
        const auto* label = as<TextLabel>(&object);
        if (!label || label->text().empty() || !isInView(object)) return;
        const std::string where = " at " + called.pathOf(label) + ": " + label->text();
        const Rect box = label->localBounds(), lines = label->textBounds();
        const double slack = label->fontSize() * OVERFLOW_TOLERANCE;
        // With a font of 20 the slack is 6, so a label 100 wide may hold lines up to 106 wide
        // before they count as overflow.
        if (lines.width > box.width + slack || lines.height > box.height + slack)
            problems.push_back("overflow" + where);
        if (looksLikeKey(label->text(), get<LocalizationManager>())) problems.push_back("raw key" + where);
        // A "{0}" still on screen is a text whose argument was not filled in.
        if (label->text().find("{0}") != std::string::npos) problems.push_back("placeholder" + where);
    });
    return problems;
}

void Player::screenshot(const std::string& name) const {
    if (const char* folder = std::getenv("GULLHAVEN_SCREENSHOTS"))
        saveScreenshot(engine(), std::string(folder) + "/" + name + ".png");
    else
        engine().screenshot();
}

}
