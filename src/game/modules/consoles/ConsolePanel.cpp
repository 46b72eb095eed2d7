/*
 * Draws the console's lines in a grid and feeds what is typed back to the console. A printed line
 * or a new size only marks the log as stale, and the next frame wraps the text and refills the
 * grid once, however many lines came in. Typing refreshes the command hints, keys recall history
 * or complete a name, and Enter executes the text. The frame and key listeners sit on the stage,
 * so they are added and removed as the panel enters and leaves it.
 */
#include "game/modules/consoles/ConsolePanel.h"

#include "base/Unicode.h"
#include "game/application/Environment.h"
#include "stage/Engine.h"
#include "stage/controls/TextEntry.h"
#include "stage/display/Stage.h"
#include "stage/events/InputEvents.h"
#include "stage/text/TextLabel.h"

namespace game::modules {

using stage::KeyboardEvent;

namespace {

/// By `Console::Level`.
constexpr std::uint32_t COLORS[] = {0xE6E6E6, 0xFFD166, 0xFF8C66, 0xFF5C5C};
constexpr double HINTS_HEIGHT = 110, AVERAGE_LETTER = 0.56;
constexpr std::size_t MOST_DESCRIBED = 4;

}

ConsolePanel::ConsolePanel(Console& console)
    : DevOverlay(0x000000, 0.85), console_(console),
      log_(emplace<DevGrid>(std::vector<DevGrid::Column>{{"console", 1}})), hints_(addLabel("hints")),
      commandLine_(addInput("commandLine")) {
    setName("console");
    hints_.setHAlign(Align::Left);
    console.printed.add({this, [this] { stale_ = true; }});
    commandLine_.addEventListener(TextEntry::ENTER, {this, &ConsolePanel::onEnter});
    commandLine_.addEventListener(stage::Event::CHANGE, {this, &ConsolePanel::showHints});
}

void ConsolePanel::enteredStage() {
    DevOverlay::enteredStage();
    stage()->addEventListener(stage::Event::ENTER_FRAME, {this, &ConsolePanel::onFrame});
    stage()->addEventListener(KeyboardEvent::KEY_DOWN, {this, &ConsolePanel::onKey});
    commandLine_.setVisible(console_->commandLine);
    hints_.setVisible(console_->commandLine);
    showHints();
    if (console_->commandLine && !Environment::isMobile()) commandLine_.setFocus();
}

void ConsolePanel::leavingStage() {
    stage()->removeEventListener(stage::Event::ENTER_FRAME, {this, &ConsolePanel::onFrame});
    stage()->removeEventListener(KeyboardEvent::KEY_DOWN, {this, &ConsolePanel::onKey});
    DevOverlay::leavingStage();
}

void ConsolePanel::arrange(double width, double height) {
    // Laid out from the bottom up. At a height of 600 the command line starts at 560 and the hints
    // at 444, which leaves the log 432, from 6 to 438.
    const double inner = width - 2 * GAP, lineTop = height - BUTTON_HEIGHT - GAP,
                 hintsTop = lineTop - HINTS_HEIGHT - GAP;
    place(log_, {GAP, GAP, inner, hintsTop - 2 * GAP});
    place(hints_, {GAP, hintsTop, inner, HINTS_HEIGHT});
    place(commandLine_, {GAP, lineTop, inner, BUTTON_HEIGHT});
    stale_ = true;
}

bool ConsolePanel::magnified() const {
    return console_->style == Console::Style::Large;
}

void ConsolePanel::onFrame() {
    if (std::exchange(stale_, false)) showLines();
    // Last before drawing, so that whatever the frame puts on the native stage is under it when it is seen.
    if (console_->alwaysOnTop) stage()->engine().beforeDrawing({this, &ConsolePanel::keepOnTop});
}

void ConsolePanel::keepOnTop() {
    Container* native = parent();
    if (native && &native->getChildAt(native->numChildren() - 1) != this)
        native->setChildIndex(*this, native->numChildren() - 1);
}

void ConsolePanel::showLines() {
    // A letter is taken as 15 * 0.56 = 8.4 wide. DevOverlay is never narrower than 240, so the log
    // is at least 228 wide and takes some 27 letters a row. A zero here would keep the inner loop
    // below from ending.
    const int lettersARow = toInt(log_.width() / (FONT_SIZE * AVERAGE_LETTER));
    std::vector<DevGrid::Row> rows;
    for (const Console::Line& line : console_->lines()) {
        const std::string text = (console_->lineNumbers ? std::to_string(line.number) + " " : "") +
                                 (console_->timeStamps ? StringUtil::formatTime(line.time / 1000) + " " : "") +
                                 line.text;
        // With 100 letters a row, a text of 250 becomes three rows that start at 0, 100 and 200.
        for (int start = 0, length = textLength(text); start < length; start += lettersARow)
            rows.push_back({{textSlice(text, start, lettersARow)}, COLORS[int(line.level)]});
    }
    // Asked before the rows change, since added rows move the end away. A reader who has scrolled
    // up is not pulled down.
    const bool follows = log_.isAtEnd();
    log_.setRows(std::move(rows));
    if (follows) log_.scrollToEnd();
}

void ConsolePanel::showHints() {
    if (!console_->commandLineAutoCompletion) return hints_.setText("");
    const std::string typed = commandLine_.text();
    // Only the first word is matched, so the hints stay while arguments are typed. Without a
    // space, find gives npos and substr takes the whole text.
    const auto matching = console_->completions(typed.substr(0, typed.find(' ')));
    std::string hints;
    for (const Console::Command* command : matching)
        hints += "/" + command->name + (matching.size() <= MOST_DESCRIBED ? "   " + command->description + "\n" : "  ");
    hints_.setText(StringUtil::trimRight(hints));
}

void ConsolePanel::onKey(KeyboardEvent& event) {
    const std::vector<std::string>& history = console_->history();
    const int step = event.keyCode() == host::key::UP ? 1 : event.keyCode() == host::key::DOWN ? -1 : 0;
    if (step != 0) {
        // Zero stands for an empty line and 1 for the last entry. With three entries, Up goes
        // through indices 2, 1 and 0 and then stays there; Down leads back to the empty line.
        recalled_ = std::clamp(recalled_ + step, 0, int(history.size()));
        commandLine_.setText(recalled_ ? history[history.size() - recalled_] : "");
    } else if (event.keyCode() == host::key::TAB && console_->commandLineAutoCompletion) {
        const auto matching = console_->completions(commandLine_.text());
        if (!matching.empty()) commandLine_.setText("/" + matching.front()->name + " ");
    }
}

void ConsolePanel::onEnter() {
    // The text is copied and the line cleared before the command runs. Scrolling to the end makes
    // showLines() follow the command's output.
    const std::string typed = commandLine_.text();
    commandLine_.setText("");
    recalled_ = 0;
    log_.scrollToEnd();
    if (StringUtil::isNotBlank(typed)) console_->execute(typed);
}

}
