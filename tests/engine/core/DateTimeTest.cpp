/*
 * Pins down how DateTime turns calendar fields into text and into counts of seconds. The format
 * cases run through one table of moment, pattern and expected text. The conversions are checked by
 * going out and back, and then by the difference between two moments, which needs no known
 * absolute count.
 */
#include "engine/core/DateTime.h"

#include <gtest/gtest.h>

using Engine::DateTime;

TEST(DateTimeTest, LetterPatternsWriteTheCalendarInEnglishWhateverTheLocale)
{
    const DateTime afternoon{2024, 3, 5, 14, 7, 9};
    const DateTime midnight{2015, 12, 31, 0, 0, 0};
    // Repeating a letter changes the form of a field: for the afternoon, d gives 5, dd 05, ddd Tue
    // and dddd Tuesday. Quotes and backslashes keep letters literal.
    const struct
    {
        DateTime at;
        const char* pattern;
        const char* expected;
    } cases[] = {
        {afternoon, "MMMM dd, yyyy", "March 05, 2024"},
        {afternoon, "MMM d yy", "Mar 5 24"},
        {afternoon, "dddd ddd", "Tuesday Tue"},
        {afternoon, "MM/dd/yyyy HH:mm:ss", "03/05/2024 14:07:09"},
        {afternoon, "h:m:s tt t", "2:7:9 PM P"},
        {midnight, "hh tt H", "12 AM 0"},
        {midnight, "'Day' d 'of' MMMM", "Day 31 of December"},
        {midnight, "\\d\\M yyyy!", "dM 2015!"},
        {midnight, "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.at.Format(c.pattern), c.expected) << c.pattern;
}

TEST(DateTimeTest, SecondsRoundTripAcrossLeapDaysAndBeforeTheEpoch)
{
    for (const DateTime at : {DateTime{1970, 1, 1}, DateTime{2000, 2, 29, 23, 59, 59}, DateTime{2024, 3, 1, 0, 0, 1},
                              DateTime{1969, 12, 31, 23, 0, 0}, DateTime{2100, 3, 1}})
        EXPECT_EQ(DateTime::FromSeconds(at.ToSeconds()), at) << at.Format("yyyy-MM-dd HH:mm:ss");
    const DateTime newYear{2015, 1, 1};
    const DateTime tenPast{2015, 1, 1, 0, 0, 10};
    EXPECT_EQ(tenPast.ToSeconds() - newYear.ToSeconds(), 10);
    const DateTime leapEve{2000, 2, 28};
    const DateTime march{2000, 3, 1};
    // 2000 is a leap year, so 29 February lies between the two dates and the gap is two days,
    // 172800 seconds.
    EXPECT_EQ(march.ToSeconds() - leapEve.ToSeconds(), 2 * 86400);
    const DateTime local{2024, 3, 5, 14, 7, 9};
    EXPECT_EQ(DateTime::FromUniversal(local.ToUniversal()), local);
}
