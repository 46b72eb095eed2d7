#pragma once

#include "game/managers/localization/ILocalizeProvider.h"

namespace game::modules {

/// Writes durations, which are seconds with their fraction cut off.
class TimeFormat : public Object {
public:
    using Label = std::string_view;

    static void describe(Describe<TimeFormat>& type);

    static constexpr Label DAY_1 = "день", DAY_234 = "дня", DAY_567890 = "дней";

    explicit TimeFormat(ILocalizeProvider& localize) : localize_(localize) {}

    /// At most two units, as in "01m 05s". Without `isDynamic`, the first two that are not 0.
    std::string formatWith(double timeInSeconds, bool isDynamic = true, bool withNull = true, bool withSeconds = true,
                           bool withChars = true) const;
    /// "0:01:02:05".
    std::string format(double timeInSeconds) const;
    /// "1 день 01:01:01", "01:02:05" or "01:05".
    std::string formatFullTime(double timeInSeconds, Label dayLabel1 = DAY_1, Label dayLabel234 = DAY_234,
                               Label dayLabel567890 = DAY_567890) const;
    std::string formatShortTime(double timeInSeconds, Label dayLabel, Label hourLabel, Label minuteLabel,
                                Label secondLabel) const;
    /// Empty below a day.
    std::string formatDays(double timeInSeconds, Label dayLabel1 = DAY_1, Label dayLabel234 = DAY_234,
                           Label dayLabel567890 = DAY_567890) const;

private:
    Weak<ILocalizeProvider> localize_;
};

/// Groups digits as the device's language does: "1,234.50", or in Russian "1 234,50".
class NumberFormat : public Object {
public:
    static void describe(Describe<NumberFormat>& type);

    NumberFormat();

    std::string format(double value) const;

private:
    bool decimalComma_;
};

struct FormatsExtension : ExtensionOf<FormatsExtension> {
    void extend(IContext& context) override { context.install<TimeFormat, NumberFormat>(); }
};

}
