/*
 * Hands a command its arguments: values given by position stay readable by index, while the take
 * methods remove named ones. Whatever is still in `named_` when `rejectRest` runs is reported, so
 * it has to run after the command's own reads.
 */
#include "bake/battle/recipe/Call.h"

#include <fmt/format.h>

namespace bake::battle {

const Value& Call::operator[](std::size_t index) const {
    if (index >= values_.size()) throw std::runtime_error(command() + " needs more values");
    return values_[index];
}

std::optional<Value> Call::take(std::string_view name) {
    const auto found = std::find_if(named_.begin(), named_.end(), [&](auto& entry) { return entry.first == name; });
    if (found == named_.end()) return std::nullopt;
    Value value = std::move(found->second);
    named_.erase(found);
    return value;
}

float Call::takeNumber(std::string_view name, float otherwise) {
    const auto value = take(name);
    return value ? value->number() : otherwise;
}

Transform Call::takePlacement() {
    Transform placement;
    // Each product puts the newer map inside the older: `at=1,0,0 scale=2` sends (1, 0, 0) to (2,
    // 0, 0) and then to (3, 0, 0).
    if (const auto offset = take("at")) placement = Transform::moved(offset->vector());
    if (const auto degrees = take("turn")) placement = placement * Transform::turned(degrees->vector());
    if (const auto factor = take("scale")) placement = placement * Transform::scaled(factor->vector());
    return placement;
}

void Call::rejectRest() const {
    if (!named_.empty()) throw std::runtime_error(fmt::format("{} takes no {}", command(), named_.front().first));
}

}
