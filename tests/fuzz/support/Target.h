#pragma once

#include <string_view>

/// What each target defines. Bad input may cost a logged error, and nothing more.
void fuzz(std::string_view input);

/// What a target may define to make ready before the first input, so that the time it takes counts against none.
void prepare();
