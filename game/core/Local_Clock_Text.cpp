/*
 * Converts local times to and from a fixed-width text and maps dates to day numbers. Parse checks
 * the layout, then the digits, then the ranges, and derives the weekday through DayNumber.
 * WeekStart builds on the same day count.
 */
#include "game/core/Local_Clock_Text.h"

#include <cstdio>

#include "engine/NumberText.h"

namespace {

std::string Two(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // m must be 1 to 12, since it indexes the table.
  return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

}  // namespace

std::string Local_Clock_Text::Format(const services::LocalTime& t) {
  std::string year = std::to_string(t.year);
  while (year.size() < 4) year.insert(year.begin(), '0');
  return year + "-" + Two(t.month) + "-" + Two(t.day) + " " + Two(t.hour) + ":" + Two(t.minute) + ":" +
         Two(t.second);
}

std::optional<services::LocalTime> Local_Clock_Text::Parse(std::string_view text) {
  // yyyy-MM-dd HH:mm:ss
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
      text[16] != ':') {
    return std::nullopt;
  }
  auto field = [&](size_t at, size_t len) -> std::optional<int> {
    std::string_view part = text.substr(at, len);
    // Digits only, so a sign or a space inside a field is refused before ParseInt sees it.
    for (char c : part) {
      if (c < '0' || c > '9') return std::nullopt;
    }
    auto v = engine::ParseInt(part);
    if (!v) return std::nullopt;
    return static_cast<int>(*v);
  };
  auto y = field(0, 4), mo = field(5, 2), d = field(8, 2), h = field(11, 2), mi = field(14, 2), s = field(17, 2);
  if (!y || !mo || !d || !h || !mi || !s) return std::nullopt;
  // The month is tested first; the short circuit keeps DaysInMonth from indexing outside its
  // table.
  if (*mo < 1 || *mo > 12 || *d < 1 || *d > DaysInMonth(*y, *mo) || *h > 23 || *mi > 59 || *s > 59) {
    return std::nullopt;
  }
  services::LocalTime t;
  t.year = *y;
  t.month = *mo;
  t.day = *d;
  t.hour = *h;
  t.minute = *mi;
  t.second = *s;
  long days = DayNumber(t);
  // 11 is 4 + 7: the 7 keeps the sum positive for dates before 1970. Day -1 gives (-1 + 11) % 7 =
  // 3, a Wednesday.
  t.weekday = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday (4)
  return t;
}

long Local_Clock_Text::DayNumber(const services::LocalTime& t) {
  // Days from the civil date, proleptic Gregorian calendar.
  long y = t.year - (t.month <= 2 ? 1 : 0);
  // Rounds down for negative years too, so that yoe stays within 0 to 399.
  long era = (y >= 0 ? y : y - 399) / 400;
  long yoe = y - era * 400;
  // Counts months from March = 0, which puts the leap day at the end of the shifted year; January
  // and February belong to the year before.
  long mp = (t.month + 9) % 12;
  long doy = (153 * mp + 2) / 5 + t.day - 1;
  long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 1970-01-01, era is 4, yoe 369, doy 306 and doe 135080: 584388 + 135080 - 719468 = 0.
  return era * 146097 + doe - 719468;
}

long Local_Clock_Text::WeekStart(const services::LocalTime& t) {
  long days = DayNumber(t);
  // Sunday 1970-01-04 is day 3: (3 + 10) % 7 = 6, so its week starts on day -3.
  long sinceMonday = ((days % 7) + 10) % 7;  // 1970-01-01 (day 0) was a Thursday, 3 days after a Monday
  return days - sinceMonday;
}
