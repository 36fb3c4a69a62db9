/*
 * Converts calendar fields to and from seconds and writes them as text. ToSeconds and FromSeconds
 * are pure arithmetic on the calendar, while FromUniversal and ToUniversal go through the system's
 * time zone and fall back on that arithmetic when the system call fails. Format splits its pattern
 * into quoted text, escaped characters and runs of one letter, and hands each run to WriteField.
 */
#include "engine/core/DateTime.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>

namespace Engine
{

namespace
{

constexpr std::int64_t secondsPerDay = 86400;

constexpr std::array<std::string_view, 12> monthNames = {"January",   "February", "March",    "April",
                                                         "May",       "June",     "July",     "August",
                                                         "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 7> dayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                      "Thursday", "Friday", "Saturday"};

/// Days from 1 January 1970 to the date, on the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(std::int64_t y, int m, int d)
{
    // Years are counted from March, which puts the leap day at the very end; January and February
    // belong to the year before.
    y -= m <= 2;
    // An era is 400 years. The shift by 399 rounds negative years down, so yearOfEra stays within
    // 0 to 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yearOfEra = y - era * 400;
    // Five months from March have 153 days, and the formula spreads them with the right lengths.
    // For 1 May it gives (153 * 2 + 2) / 5 = 61, the 31 days of March plus the 30 of April.
    const std::int64_t dayOfYear = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era has 146097 days, and 719468 days lie between 1 March of year 0 and 1 January 1970,
    // which therefore comes out as 0.
    return era * 146097 + dayOfEra - 719468;
}

// Rounds down where plain division rounds towards zero: -1 second is in day -1, not day 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

std::string Padded(int value, int width)
{
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width)
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    return digits;
}

/// The field that a run of one letter stands for; false for a letter that stands for none.
bool WriteField(const DateTime& at, char letter, int count, std::string& out)
{
    // Midnight and noon both read 12, and 13 reads 1.
    const int hour12 = at.hour % 12 == 0 ? 12 : at.hour % 12;
    // Clamped so that a month out of range cannot index past the names; the numeric forms write
    // the field unchanged.
    const auto month = static_cast<std::size_t>(std::clamp(at.month, 1, 12) - 1);
    switch (letter)
    {
    case 'y': out += count <= 2 ? Padded(at.year % 100, count) : Padded(at.year, count); return true;
    case 'M':
        if (count >= 4)
            out += monthNames[month];
        else if (count == 3)
            out += monthNames[month].substr(0, 3);
        else
            out += Padded(at.month, count);
        return true;
    case 'd':
        if (count >= 3)
        {
            // The remainder can be negative, so 11 is added: 7 to lift it above zero and 4 for
            // Thursday's place in the table. Day -1 gives 10 % 7 = 3, Wednesday.
            const std::int64_t days = DaysFromCivil(at.year, at.month, at.day);
            // 1 January 1970 was a Thursday.
            const auto weekday = static_cast<std::size_t>(((days % 7) + 11) % 7);
            out += count == 3 ? dayNames[weekday].substr(0, 3) : dayNames[weekday];
        }
        else
            out += Padded(at.day, count);
        return true;
    case 'H': out += Padded(at.hour, count > 1 ? 2 : 1); return true;
    case 'h': out += Padded(hour12, count > 1 ? 2 : 1); return true;
    case 'm': out += Padded(at.minute, count > 1 ? 2 : 1); return true;
    case 's': out += Padded(at.second, count > 1 ? 2 : 1); return true;
    case 't': out += count > 1 ? (at.hour < 12 ? "AM" : "PM") : (at.hour < 12 ? "A" : "P"); return true;
    default: return false;
    }
}

} // namespace

std::int64_t DateTime::ToSeconds() const
{
    // Fields are not checked: an hour of 24 simply counts on into the next day.
    return DaysFromCivil(year, month, day) * secondsPerDay + hour * 3600 + minute * 60 + second;
}

DateTime DateTime::FromSeconds(std::int64_t seconds)
{
    // Rounding down keeps inDay within 0 to 86399 before 1970 too. For -1 it is 86399, which reads
    // 23:59:59 on 31 December 1969.
    const std::int64_t days = FloorDiv(seconds, secondsPerDay);
    const std::int64_t inDay = seconds - days * secondsPerDay;
    // The inverse of DaysFromCivil.
    const std::int64_t z = days + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t dayOfEra = z - era * 146097;
    // Takes out the leap days before dividing by 365. The last day of an era, 146096, becomes
    // 145999 and gives year 399, where plain division would give 400.
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // The month counted from March as 0. Day 61 gives 307 / 153 = 2, which is May, and the next
    // line makes it the 1st.
    const std::int64_t mp = (5 * dayOfYear + 2) / 153;
    DateTime at;
    at.day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    at.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February were counted with the year before, so they get their own year back.
    at.year = static_cast<int>(yearOfEra + era * 400 + (at.month <= 2));
    at.hour = static_cast<int>(inDay / 3600);
    at.minute = static_cast<int>(inDay / 60 % 60);
    at.second = static_cast<int>(inDay % 60);
    return at;
}

DateTime DateTime::FromUniversal(std::int64_t universalSeconds)
{
    const auto time = static_cast<std::time_t>(universalSeconds);
    std::tm local{};
    if (!localtime_r(&time, &local))
        return FromSeconds(universalSeconds);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

std::int64_t DateTime::ToUniversal() const
{
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // Leaves it to mktime to find out whether daylight saving holds at that date.
    local.tm_isdst = -1;
    const std::time_t time = std::mktime(&local);
    // mktime answers -1 when it cannot convert the fields, which are then read as universal time.
    return time == -1 ? ToSeconds() : static_cast<std::int64_t>(time);
}

DateTime DateTime::SystemNow()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return FromUniversal(std::chrono::duration_cast<std::chrono::seconds>(now).count());
}

// For 5 March 2024 at 09:07, "d MMM 'at' H:mm" gives "5 Mar at 9:07".
std::string DateTime::Format(std::string_view pattern) const
{
    std::string out;
    for (std::size_t i = 0; i < pattern.size();)
    {
        const char c = pattern[i];
        if (c == '\'')
        {
            const std::size_t end = pattern.find('\'', i + 1);
            // A quote that is never closed runs to the end of the pattern.
            const std::size_t stop = end == std::string_view::npos ? pattern.size() : end;
            out += pattern.substr(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        // A backslash that ends the pattern has nothing to keep and is copied below like any other
        // character.
        if (c == '\\' && i + 1 < pattern.size())
        {
            out += pattern[i + 1];
            i += 2;
            continue;
        }
        std::size_t run = i + 1;
        while (run < pattern.size() && pattern[run] == c)
            ++run;
        // A run that stands for no field, such as ":" or a space, is copied whole.
        if (!WriteField(*this, c, static_cast<int>(run - i), out))
            out.append(pattern.substr(i, run - i));
        i = run;
    }
    return out;
}

} // namespace Engine
