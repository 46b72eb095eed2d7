/*
 * Turns a number of seconds into text in several layouts, and groups the digits of plain numbers.
 * Each duration method first turns away what `isDuration` rejects, then has `split` cut the rest
 * into four counts, which the `Unit` values index. `number` writes one count and `clock` a run of
 * them down to the seconds, so the methods differ mainly in the unit they start from.
 * `NumberFormat` shares nothing with these helpers.
 */
#include "game/modules/formats/Formats.h"

#include "game/application/Environment.h"

namespace game::modules {

namespace {

enum Unit { DAYS, HOURS, MINUTES, SECONDS };

using Split = std::array<int, 4>;

// False for NaN too, as every comparison with it is false. `split` relies on this test having been
// made.
bool isDuration(double seconds) {
    return seconds >= 0;
}

// 93784 seconds give {1, 2, 3, 4}. The cap keeps the conversion within an int, so an infinite
// duration reads as 24855 days 03:14:07.
Split split(double seconds) {
    const int whole = toInt(std::min<double>(seconds, std::numeric_limits<int>::max()));
    return {whole / 86400, whole / 3600 % 24, whole / 60 % 60, whole % 60};
}

/// Days are never padded.
std::string number(const Split& time, int unit, bool twoDigits = true) {
    return (twoDigits && unit != DAYS && time[unit] <= 9 ? "0" : "") + std::to_string(time[unit]);
}

/// The largest unit that is not 0, but none smaller than `smallest`.
int leadingUnit(const Split& time, Unit smallest) {
    // When the search finds nothing it ends at `smallest` itself, so 0 seconds with `MINUTES`
    // gives 2.
    return int(std::find_if(time.begin(), time.begin() + smallest, [](int count) { return count > 0; }) - time.begin());
}

std::string clock(const Split& time, int firstUnit) {
    return number(time, firstUnit) + (firstUnit == SECONDS ? "" : ":" + clock(time, firstUnit + 1));
}

}

void TimeFormat::describe(Describe<TimeFormat>& type) {
    type.constructor<ILocalizeProvider&>();
}

std::string TimeFormat::formatWith(double timeInSeconds, bool isDynamic, bool withNull, bool withSeconds,
                                   bool withChars) const {
    if (!isDuration(timeInSeconds)) return isDynamic ? "00:00" : "";
    Split time = split(timeInSeconds);
    // With the seconds cleared, 45 seconds have no unit left: `first` becomes `SECONDS`, which
    // lies past `last`, and the result is "0".
    if (!withSeconds) time[SECONDS] = 0;
    const auto part = [&](int unit) {
        constexpr const char* KEYS[] = {"d", "h", "m", "s"};
        return number(time, unit, isDynamic && withNull) + (withChars ? localize_->localize(KEYS[unit]) : "");
    };

    if (isDynamic) {
        const int first = leadingUnit(time, SECONDS), last = withSeconds ? SECONDS : MINUTES;
        // The second unit is the next smaller one even when it is 0, so 3600 seconds show hours
        // and "00" minutes.
        return first > last ? "0" : first == last ? part(first) : part(first) + " " + part(first + 1);
    }
    std::string text;
    // Units of 0 are skipped here, so 86405 seconds show 1 day and 5 seconds, without padding.
    for (int unit = DAYS, parts = 0; unit <= SECONDS && parts < 2; ++unit) {
        if (time[unit] == 0) continue;
        text += part(unit) + (unit == SECONDS ? "" : " ");
        ++parts;
    }
    return text;
}

std::string TimeFormat::format(double timeInSeconds) const {
    return isDuration(timeInSeconds) ? clock(split(timeInSeconds), DAYS) : "00:00";
}

std::string TimeFormat::formatFullTime(double timeInSeconds, Label dayLabel1, Label dayLabel234,
                                       Label dayLabel567890) const {
    if (!isDuration(timeInSeconds)) return "00:00:00";
    const Split time = split(timeInSeconds);
    // Below a day the hours go too when they are 0: 65 seconds give "01:05". From a day on they
    // stay.
    if (time[DAYS] == 0) return clock(time, leadingUnit(time, MINUTES));
    return formatDays(timeInSeconds, dayLabel1, dayLabel234, dayLabel567890) + " " + clock(time, HOURS);
}

std::string TimeFormat::formatShortTime(double timeInSeconds, Label dayLabel, Label hourLabel, Label minuteLabel,
                                        Label secondLabel) const {
    if (!isDuration(timeInSeconds)) return "00:00:00";
    const Split time = split(timeInSeconds);
    const Label labels[] = {dayLabel, hourLabel, minuteLabel, secondLabel};
    // Stopping at `MINUTES` keeps `first + 1` inside both arrays. 5 seconds show as "00" minutes
    // and "05" seconds.
    const int first = leadingUnit(time, MINUTES);
    return number(time, first).append(labels[first]) + " " + number(time, first + 1).append(labels[first + 1]);
}

std::string TimeFormat::formatDays(double timeInSeconds, Label dayLabel1, Label dayLabel234,
                                   Label dayLabel567890) const {
    if (!isDuration(timeInSeconds)) return "00:00:00";
    const int days = split(timeInSeconds)[DAYS];
    if (days == 0) return {};
    // The last digit alone decides, so 11 days take the word of 1.
    const int digit = days % 10;
    return (std::to_string(days) + " ")
        .append(digit == 1                 ? dayLabel1
                : digit >= 2 && digit <= 4 ? dayLabel234
                                           : dayLabel567890);
}

void NumberFormat::describe(Describe<NumberFormat>& type) {
    type.constructor<>();
}

// The language is read once, so a later change does not reach this object.
NumberFormat::NumberFormat() : decimalComma_(Environment::language() == "ru") {}

std::string NumberFormat::format(double value) const {
    std::string text = toFixed(value, 2);
    // `firstDigit` is 1 after a minus sign, which keeps "-123.00" from getting a separator before
    // its first digit.
    const std::size_t point = text.find('.'), firstDigit = text.starts_with('-');
    if (point == text.npos) return text;
    if (decimalComma_) text[point] = ',';
    // Works from the point to the left, so an insertion never shifts the places still to come:
    // "1234567.00" gets separators at 4, then at 1.
    for (std::size_t at = point; at > firstDigit + 3;)
        text.insert(at -= 3, decimalComma_ ? " " : ",");
    return text;
}

}
