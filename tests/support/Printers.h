#pragma once

#include "base/Json.h"

#include <gmock/gmock.h>
#include <ostream>

inline namespace base {

inline void PrintTo(const Value& value, std::ostream* out) {
    *out << (value.isArray() || value.isMap() || value.isText() ? toJson(value) : value.toString());
}

}

/// Checks that the statement raises that kind of error, with a message that equals or matches `message`.
#define EXPECT_ERROR(statement, Kind, message) EXPECT_THAT([&] { statement; }, testing::ThrowsMessage<Kind>(message))
