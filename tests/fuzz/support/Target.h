#pragma once

#include <string_view>

/// What each target defines. Bad input may cost a logged error, and nothing more.
void fuzz(std::string_view input);
