/*
 * Ties the program's log to GoogleTest. A watcher in the log's sinks stores each line and fails
 * the running test on an error that no living ExpectedError accepts. The stored lines are cleared
 * when a test starts, and their tail is printed when it fails. Expectations enter a shared list
 * when constructed and leave it when destroyed.
 */
#include "support/TestLog.h"

#include "base/Log.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <iostream>

namespace tests {

namespace {

constexpr std::size_t LINES_SHOWN = 40;
constexpr std::size_t LINE_WIDTH_SHOWN = 400;

std::vector<std::string> lines;
std::vector<ExpectedError*> expected;

class LogWatcher : public testing::EmptyTestEventListener, public virtual Object {
public:
    LogWatcher() { Log::sinks().add({this, &LogWatcher::onLine}); }

    void OnTestStart(const testing::TestInfo&) override { lines.clear(); }

    void OnTestEnd(const testing::TestInfo& test) override {
        if (!test.result()->Failed()) return;
        // Subtracting the smaller of the two keeps a short log from underflowing: 100 lines start
        // at 60, 12 lines start at 0.
        for (std::size_t i = lines.size() - std::min(lines.size(), LINES_SHOWN); i < lines.size(); ++i)
            std::cerr << lines[i].substr(0, LINE_WIDTH_SHOWN) << '\n';
    }

private:
    void onLine(LogLevel level, std::string_view message) {
        lines.push_back(std::string(Log::prefix(level)).append(message));
        if (level < LogLevel::Error) return;
        // The newest expectation is asked first and the search stops at the first that accepts, so
        // a message counts once even when two hold its text.
        if (std::none_of(expected.rbegin(), expected.rend(), [&](auto* error) { return error->accept(message); }))
            ADD_FAILURE() << "unexpected " << lines.back();
    }
};

}

const std::vector<std::string>& logLines() {
    return lines;
}

bool logged(std::string_view text) {
    return std::any_of(lines.begin(), lines.end(), [&](const auto& line) { return line.find(text) != line.npos; });
}

ExpectedError::ExpectedError(std::string text, bool optional) : text_(std::move(text)), optional_(optional) {
    expected.push_back(this);
}

ExpectedError::~ExpectedError() {
    std::erase(expected, this);
    if (count_ == 0 && !optional_) ADD_FAILURE() << "no error was logged that holds \"" << text_ << '"';
}

bool ExpectedError::accept(std::string_view message) {
    if (message.find(text_) == message.npos) return false;
    ++count_;
    return true;
}

}

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // The listener list owns the watcher and deletes it.
    testing::UnitTest::GetInstance()->listeners().Append(new tests::LogWatcher);
    return RUN_ALL_TESTS();
}
