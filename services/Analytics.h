#pragma once
// Analytics: named events with zero or more text or number parameters. The
// local service appends them as JSON lines to analytics.jsonl in the user's
// data folder and keeps them in memory, which is also what tests read.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "services/JsonLinesFile.h"

namespace services {

using AnalyticsValue = std::variant<std::string, int64_t, double>;

struct AnalyticsParameter {
  std::string name;
  AnalyticsValue value;
};

struct AnalyticsEvent {
  std::string name;
  std::vector<AnalyticsParameter> parameters;
};

class Analytics {
 public:
  // The service's predefined event and parameter names. The login and
  // sign-up events carry the account id in a parameter named like the event.
  static constexpr std::string_view kEventLogin = "login";
  static constexpr std::string_view kEventSignUp = "sign_up";
  static constexpr std::string_view kEventEarnVirtualCurrency = "earn_virtual_currency";
  static constexpr std::string_view kParameterValue = "value";
  static constexpr std::string_view kParameterVirtualCurrencyName = "virtual_currency_name";

  virtual ~Analytics() = default;
  // An event with an empty name is dropped with a warning.
  virtual void LogEvent(std::string_view name, std::vector<AnalyticsParameter> parameters = {}) = 0;
};

class LocalAnalytics final : public Analytics {
 public:
  // `file` empty: memory only.
  explicit LocalAnalytics(std::filesystem::path file);
  void LogEvent(std::string_view name, std::vector<AnalyticsParameter> parameters = {}) override;
  const std::vector<AnalyticsEvent>& Events() const { return events_; }

 private:
  JsonLinesFile file_;
  std::vector<AnalyticsEvent> events_;
};

}  // namespace services
