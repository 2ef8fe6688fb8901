#pragma once
// The saved form of a local time, "yyyy-MM-dd HH:mm:ss" on a 24-hour clock,
// read and written without the C locale.
#include <optional>
#include <string>
#include <string_view>

#include "services/Device.h"

class Local_Clock_Text {
 public:
  static std::string Format(const services::LocalTime& t);
  // nullopt unless the text is exactly that form with a real date and time.
  static std::optional<services::LocalTime> Parse(std::string_view text);
  // Days since 1970-01-01 of the civil date (negative before it).
  static long DayNumber(const services::LocalTime& t);
  // Days since 1970-01-01 of the Monday that starts the date's week.
  static long WeekStart(const services::LocalTime& t);
};
