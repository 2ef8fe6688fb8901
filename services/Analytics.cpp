/*
 * Records each named event twice, first as a JSON line appended to the file and then in memory for
 * Events().
 */
#include "services/Analytics.h"

#include <chrono>

#include "engine/Log.h"

namespace services {

LocalAnalytics::LocalAnalytics(std::filesystem::path file) : file_(std::move(file)) {}

void LocalAnalytics::LogEvent(std::string_view name, std::vector<AnalyticsParameter> parameters) {
  if (name.empty()) {
    engine::Debug::LogWarning("Analytics event without a name dropped");
    return;
  }
  nlohmann::ordered_json line;
  line["time_ms"] = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
  line["event"] = std::string(name);
  // Made an object up front, so an event without parameters writes {} and not null.
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  // With a repeated name the later value wins in the file, while events_ keeps both parameters.
  for (const auto& p : parameters) {
    // A non-finite number becomes null, so the line stays valid JSON.
    std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
  }
  line["parameters"] = std::move(params);
  file_.Append(line);
  events_.push_back({std::string(name), std::move(parameters)});
}

}  // namespace services
