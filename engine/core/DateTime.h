#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine
{

/// A moment on the local calendar, to the second, as the player reads it on a label. It knows no time zone: two
/// moments compare by their calendar fields alone.
struct DateTime
{
    int year = 1970;
    /// 1 to 12.
    int month = 1;
    /// 1 to 31.
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    /// Seconds from 1 January 1970, 00:00:00, on this calendar.
    std::int64_t ToSeconds() const;
    static DateTime FromSeconds(std::int64_t seconds);
    /// The local calendar's reading of a moment given as seconds since the epoch in universal time.
    static DateTime FromUniversal(std::int64_t universalSeconds);
    /// Seconds since the epoch in universal time of this local moment.
    std::int64_t ToUniversal() const;
    /// The system's clock on the local calendar.
    static DateTime SystemNow();

    /// Written by a letter pattern, in English and never by the locale: "yyyy" (2024), "yy" (24), "MMMM" (March),
    /// "MMM" (Mar), "MM" (03), "M" (3), "dddd" (Tuesday), "ddd" (Tue), "dd" (05), "d" (5), "HH" and "H" (0-23), "hh"
    /// and "h" (1-12), "mm", "m", "ss", "s", "tt" (AM or PM), "t" (A or P). Text in single quotes is written as it
    /// stands, "\\" keeps the next character, and every other character is copied.
    std::string Format(std::string_view pattern) const;

    bool operator==(const DateTime&) const = default;
};

} // namespace Engine
