#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tests {

/// Every line logged since the running test began, with its prefix. A failed test prints the last of them.
const std::vector<std::string>& logLines();

/// Whether any of those lines holds the text.
bool logged(std::string_view text);

/// A logged error fails the running test, unless it holds the text of a living `ExpectedError`.
/// One that has met no such error by its end fails the test too, unless it is `optional`.
class ExpectedError {
public:
    explicit ExpectedError(std::string text, bool optional = false);
    ExpectedError(const ExpectedError&) = delete;
    ExpectedError& operator=(const ExpectedError&) = delete;
    ~ExpectedError();

    int count() const { return count_; }

    /// Counts the message when it is one of ours.
    bool accept(std::string_view message);

private:
    std::string text_;
    bool optional_;
    int count_ = 0;
};

}
