// Sections: the date format, the HTTP request, the services.
#include "services/ServerTime.h"

#include <array>
#include <cctype>

#include <httplib.h>

#include "engine/NumberText.h"
#include "services/Delivery.h"

namespace services {
namespace {

// ---- The date format --------------------------------------------------------

int DaysInMonth(int year, int month) {
  static constexpr std::array<int, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : days[static_cast<size_t>(month - 1)];
}

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

std::optional<int> Digits(std::string_view text, size_t count) {
  if (text.size() != count) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

std::optional<std::chrono::system_clock::time_point> ParseHttpDate(std::string_view text) {
  static constexpr std::array<std::string_view, 7> weekdays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr std::array<std::string_view, 12> months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  text = engine::Trim(text);
  // "Sun, 06 Nov 1994 08:49:37 GMT": fixed positions.
  if (text.size() != 29 || text[3] != ',' || text[4] != ' ' || text[7] != ' ' || text[11] != ' ' ||
      text[16] != ' ' || text[19] != ':' || text[22] != ':' || text.substr(25) != " GMT") {
    return std::nullopt;
  }
  bool knownDay = false;
  for (auto name : weekdays) knownDay = knownDay || text.substr(0, 3) == name;
  int month = 0;
  for (size_t i = 0; i < months.size(); ++i) {
    if (text.substr(8, 3) == months[i]) month = static_cast<int>(i) + 1;
  }
  auto day = Digits(text.substr(5, 2), 2);
  auto year = Digits(text.substr(12, 4), 4);
  auto hour = Digits(text.substr(17, 2), 2);
  auto minute = Digits(text.substr(20, 2), 2);
  auto second = Digits(text.substr(23, 2), 2);
  if (!knownDay || month == 0 || !day || !year || !hour || !minute || !second) return std::nullopt;
  if (*day < 1 || *day > DaysInMonth(*year, month) || *hour > 23 || *minute > 59 || *second > 60) return std::nullopt;
  int64_t seconds = DaysFromCivil(*year, month, *day) * 86400 + *hour * 3600 + *minute * 60 + *second;
  return std::chrono::system_clock::time_point(std::chrono::seconds(seconds));
}

// ---- The HTTP request -----------------------------------------------------------

ServerTimeResult HttpServerTime::FetchNow(const std::string& url, double timeoutSeconds) {
  ServerTimeResult result;
  size_t schemeEnd = url.find("://");
  if (schemeEnd == std::string::npos) {
    result.error = "the server-time address has no scheme";
    return result;
  }
  size_t pathStart = url.find('/', schemeEnd + 3);
  std::string origin = url.substr(0, pathStart);
  std::string path = pathStart == std::string::npos ? "/" : url.substr(pathStart);

  httplib::Client client(origin);
  if (!client.is_valid()) {
    result.error = "the server-time address cannot be used: " + origin;
    return result;
  }
  auto whole = std::chrono::duration<double>(timeoutSeconds);
  auto micros = std::chrono::duration_cast<std::chrono::microseconds>(whole);
  client.set_connection_timeout(micros);
  client.set_read_timeout(micros);
  client.set_write_timeout(micros);
  auto response = client.Get(path);
  if (!response) {
    result.error = "network error: " + httplib::to_string(response.error());
    return result;
  }
  for (const auto& [name, value] : response->headers) {
    bool same = name.size() == 4;
    for (size_t i = 0; same && i < 4; ++i) {
      same = std::tolower(static_cast<unsigned char>(name[i])) == "date"[i];
    }
    if (same) {
      result.dateHeader = value;
      break;
    }
  }
  if (result.dateHeader.empty()) {
    result.status = ServerTimeResult::Status::NoDateHeader;
    result.error = "the answer has no date header";
    return result;
  }
  auto time = ParseHttpDate(result.dateHeader);
  if (!time) {
    result.status = ServerTimeResult::Status::BadDate;
    result.error = "the date header does not parse: " + result.dateHeader;
    return result;
  }
  result.status = ServerTimeResult::Status::Ok;
  result.time = *time;
  return result;
}

// ---- The services -----------------------------------------------------------------

HttpServerTime::HttpServerTime(engine::MainThreadQueue& queue, std::string url, double timeoutSeconds)
    : queue_(queue), url_(std::move(url)), timeoutSeconds_(timeoutSeconds) {}

HttpServerTime::~HttpServerTime() {
  std::list<std::shared_ptr<Flight>> flights;
  {
    std::lock_guard lock(mutex_);
    flights.swap(flights_);
  }
  for (auto& flight : flights) flight->thread.join();
}

void HttpServerTime::Fetch(engine::LifeToken token, Callback done) {
  std::lock_guard lock(mutex_);
  // Finished requests are joined here so that threads do not pile up.
  for (auto it = flights_.begin(); it != flights_.end();) {
    if ((*it)->done) {
      (*it)->thread.join();
      it = flights_.erase(it);
    } else {
      ++it;
    }
  }
  auto flight = std::make_shared<Flight>();
  flights_.push_back(flight);
  flight->thread = std::thread([this, flight, token = std::move(token), done = std::move(done)] {
    ServerTimeResult result = FetchNow(url_, timeoutSeconds_);
    PostGuarded(queue_, token, [done, result] { done(result); });
    std::lock_guard flightLock(mutex_);
    flight->done = true;
  });
}

void FakeServerTime::Fetch(engine::LifeToken token, Callback done) {
  ++fetches_;
  ServerTimeResult result;
  if (!script_.empty()) {
    result = std::move(script_.front());
    script_.pop_front();
  } else {
    result.status = ServerTimeResult::Status::Ok;
    result.time = time_;
  }
  PostGuarded(queue_, std::move(token), [done = std::move(done), result] { done(result); });
}

}  // namespace services
