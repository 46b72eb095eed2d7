/*
 * Carries a stage::Point through reflection by way of a small record with the fields x and y.
 */
#include "game/records/Record.h"

namespace game::records {

struct PointRecord : Object {
    static void describe(Describe<PointRecord>& type);

    double x = 0, y = 0;
};

DESCRIBE_RECORD(PointRecord, x, y)

}

namespace common::system::reflection {

using game::records::PointRecord;

const Class* ValueTraits<stage::Point>::type() {
    return &classOf<PointRecord>();
}

Value ValueTraits<stage::Point>::toValue(stage::Point point) {
    const auto record = make<PointRecord>();
    record->x = point.x;
    record->y = point.y;
    return record;
}

stage::Point ValueTraits<stage::Point>::fromValue(const Value& value) {
    // NaN in one field leaves the other intact: NaN and 5 give the point (0, 5).
    const auto orZero = [](double number) { return std::isnan(number) ? 0 : number; };
    const Ref<PointRecord> record = value.as<PointRecord>();
    // A value that yields no record gives a default point.
    return record ? stage::Point{orZero(record->x), orZero(record->y)} : stage::Point();
}

}
