/*
 * Pins down the text form of StoredTime, "2024-06-15 10:15:30" in local time. format() drops
 * fractions of a second, and parse() takes nothing but that exact shape with a date and time that
 * exist and lie in the supported years. Expected times are built with mktime, so the tests hold in
 * whatever zone they run.
 */
#include "engine/store/StoredTime.h"

#include <gtest/gtest.h>

#include <ctime>

using engine::StoredTime;
using namespace std::chrono;

namespace {
system_clock::time_point localTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm tm{};
    // tm counts years from 1900 and months from 0, so June 2024 becomes 124 and 5.
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    // A negative value lets mktime work out whether daylight saving applies on that date; 0 would
    // shift summer times by an hour.
    tm.tm_isdst = -1;
    return system_clock::time_point(seconds(std::mktime(&tm)));
}
}  // namespace

TEST(StoredTime, FractionsOfASecondAreDropped) {
    const auto whole = localTime(2024, 6, 15, 10, 15, 30);
    const auto written = StoredTime::format(whole + milliseconds(900));
    EXPECT_EQ(written, "2024-06-15 10:15:30");
    const auto read = StoredTime::parse(written);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, whole);

    // Floored on both sides of the epoch: half a second before it is the second before it.
    const system_clock::time_point epoch{};
    // Cutting toward zero would turn -0.5 s into 0, the epoch itself; flooring gives -1.
    EXPECT_EQ(StoredTime::format(epoch - milliseconds(500)), StoredTime::format(epoch - seconds(1)));
    EXPECT_EQ(StoredTime::format(epoch + milliseconds(999)), StoredTime::format(epoch));
}

TEST(StoredTime, NowRoundTripsToTheWholeSecond) {
    const auto now = system_clock::now();
    const auto read = StoredTime::parse(StoredTime::format(now));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, floor<seconds>(now));
}

TEST(StoredTime, CalendarEdgesThatExistParse) {
    // 2000 is a leap year because 400 divides it, while 1900 is not and is refused below.
    for (const char* text : {"2024-02-29 12:00:00", "2000-02-29 00:00:00", "2023-12-31 23:59:59",
                             "2024-01-01 00:00:00", "1900-01-01 12:00:00", "2261-12-31 12:00:00"}) {
        SCOPED_TRACE(text);
        const auto t = StoredTime::parse(text);
        ASSERT_TRUE(t.has_value());
        EXPECT_EQ(StoredTime::format(*t), text);
    }
}

TEST(StoredTime, AnythingElseCountsAsAbsent) {
    // "2024-6-15 10:15:30 " has the right length of 19, so counting characters is not enough, and
    // "+024" or "-1" would pass a lenient number parser. 2262-06-01 lies past the end of a 64-bit
    // nanosecond clock, which runs out in April 2262.
    const char* bad[] = {
        "",
        "garbage",
        "2024-06-15",
        "2024-06-15 10:15",
        "2024-06-15 10:15:3",
        "2024-06-15T10:15:30",
        "2024/06/15 10:15:30",
        " 2024-06-15 10:15:30",
        "2024-06-15 10:15:30 ",
        "2024-06-15 10:15:30.9",
        "2024-6-15 10:15:30 ",
        "+024-06-15 10:15:30",
        "2024-06-15 -1:15:30",
        "2024-13-01 00:00:00",
        "2024-00-10 00:00:00",
        "2024-06-00 00:00:00",
        "2024-04-31 00:00:00",
        "2023-02-29 00:00:00",
        "1900-02-29 00:00:00",
        "2024-06-15 24:00:00",
        "2024-06-15 10:60:00",
        "2024-06-15 10:15:60",
        "1899-12-31 23:59:59",
        "0000-01-01 00:00:00",
        "2262-06-01 00:00:00",
        "9999-12-31 12:00:00",
        "6/15/2024 10:15:30 AM",
        "２０２４-06-15 10:15:30",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(StoredTime::parse(text).has_value());
    }
    // An embedded NUL does not end the text early.
    EXPECT_FALSE(StoredTime::parse(std::string_view("2024-06-15 10:15:30\0", 20)).has_value());
    // The length of 20 is given by hand because a string_view built from the bare literal would
    // stop at the NUL and never show parse() the rest.
    EXPECT_FALSE(StoredTime::parse(std::string_view("2024-06-15\0 10:15:30", 20)).has_value());
}
