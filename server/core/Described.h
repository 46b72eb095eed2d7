#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

/// Lists the fields of a struct that core/Json.h reads and writes, under their own names.
#define JSON_FIELDS(Type, ...) BOOST_DESCRIBE_STRUCT(Type, (), (__VA_ARGS__))

/// Lists an enumeration's values; in JSON each is its name with a small first letter.
#define JSON_NAMES(Type, ...) BOOST_DESCRIBE_ENUM(Type, __VA_ARGS__)
