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

// By name, since the whole namespace would clash with our `Ref` and `Value`.
using testing::AllOf, testing::Contains, testing::ElementsAre, testing::EndsWith, testing::FieldsAre,
    testing::HasSubstr, testing::IsEmpty, testing::Not, testing::SizeIs, testing::StartsWith, testing::Test;
