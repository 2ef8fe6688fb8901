/*
 * Checks attribution calls and keeps the accepted ones, as JSON lines in a file and as records in
 * memory. Start has to succeed first; before that, tracking calls are dropped with a warning.
 * Events and revenue go through Accept, which also checks the token's shape, while ad revenue
 * carries no token and checks only the started state. All three end in Keep, which writes a
 * fingerprint to the file but leaves the token itself in the memory record.
 */
#include "services/Attribution.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "engine/Log.h"
#include "engine/NumberText.h"

namespace services {
namespace {

// Needs the exact length and only lower-case ASCII letters or digits: for length 6, "abc123"
// passes, "ABC123" and "abc12" fail.
bool IsToken(std::string_view text, size_t length) {
  return text.size() == length && std::all_of(text.begin(), text.end(), [](char c) {
           return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
         });
}

const char* KindName(AttributionRecord::Kind kind) {
  switch (kind) {
    case AttributionRecord::Kind::Event: return "event";
    case AttributionRecord::Kind::Revenue: return "revenue";
    case AttributionRecord::Kind::AdRevenue: return "ad_revenue";
  }
  return "event";
}

}  // namespace

// Takes exactly five comma-separated numbers, the first kept apart from the other four:
// "1,20,30,40,50" gives 1 and {20, 30, 40, 50}.
std::optional<AppSecret> ParseAppSecret(std::string_view text) {
  std::array<uint32_t, 5> parts{};
  size_t start = 0;
  for (size_t i = 0; i < parts.size(); ++i) {
    size_t comma = text.find(',', start);
    bool last = i + 1 == parts.size();
    // A comma must follow each piece but the last. "1,2,3,4" fails at index 3 for lack of one, and
    // "1,2,3,4,5,6" fails at index 4 for having one.
    if (last != (comma == std::string_view::npos)) return std::nullopt;
    auto piece = text.substr(start, last ? std::string_view::npos : comma - start);
    auto value = engine::ParseInt(piece);
    // Checked before the cast, which would turn 4294967296 into 0.
    if (!value || *value < 0 || *value > std::numeric_limits<uint32_t>::max()) return std::nullopt;
    parts[i] = static_cast<uint32_t>(*value);
    // After the last piece comma is npos and this wraps to 0, but the loop ends before start is
    // read again.
    start = comma + 1;
  }
  return AppSecret{parts[0], {parts[1], parts[2], parts[3], parts[4]}};
}

LocalAttribution::LocalAttribution(std::filesystem::path file) : file_(std::move(file)) {}

// A refused call writes no line and leaves started_ as it was.
bool LocalAttribution::Start(const AttributionConfig& config) {
  if (!IsToken(config.appToken, 12)) {
    engine::Debug::LogError("Attribution not started: the app token setting is malformed");
    return false;
  }
  started_ = true;
  environment_ = config.environment;
  nlohmann::ordered_json line;
  line["kind"] = "start";
  line["environment"] = config.environment == AttributionEnvironment::Sandbox ? "sandbox" : "production";
  // Only whether a secret is present is written, not its numbers.
  line["app_secret_set"] = config.secret.has_value();
  file_.Append(line);
  return true;
}

bool LocalAttribution::Accept(std::string_view eventToken, std::string_view what) {
  if (!started_) {
    engine::Debug::LogWarning(std::string("Attribution ") + std::string(what) + " dropped: the service is not started");
    return false;
  }
  // Event tokens have 6 characters and the app token 12, so an app token passed here by mistake is
  // refused.
  if (!IsToken(eventToken, 6)) {
    engine::Debug::LogWarning(std::string("Attribution ") + std::string(what) + " dropped: malformed event token");
    return false;
  }
  return true;
}

// The same token gives the same text in each run, so lines can be matched across sessions. The
// multiplication is meant to wrap at 64 bits, which is well defined for unsigned types.
std::string TokenFingerprint(std::string_view token) {
  uint64_t hash = 1469598103934665603ULL;  // 64-bit FNV-1a
  // Unsigned, so bytes above 0x7F are not sign-extended into the upper bits of the hash.
  for (unsigned char c : token) {
    hash ^= c;
    hash *= 1099511628211ULL;
  }
  static const char* digits = "0123456789abcdef";
  std::string out = "fp-";
  // Goes from the top four bits down to the lowest and keeps leading zeros, so the result has 16
  // digits after the prefix.
  for (int shift = 60; shift >= 0; shift -= 4) out += digits[(hash >> shift) & 0xF];
  return out;
}

void LocalAttribution::Keep(AttributionRecord record) {
  nlohmann::ordered_json line;
  line["time_ms"] = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
  line["kind"] = KindName(record.kind);
  // Event tokens are secret settings: the file keeps a fingerprint that tells
  // events apart without giving the token away.
  if (!record.eventToken.empty()) line["event"] = TokenFingerprint(record.eventToken);
  if (record.kind != AttributionRecord::Kind::Event) {
    line["amount"] = record.amount;
    line["currency"] = record.currency;
  }
  if (record.kind == AttributionRecord::Kind::AdRevenue) {
    line["source"] = record.source;
    line["network"] = record.network;
  }
  file_.Append(line);
  // Moved last, because the JSON line above is built from the record's fields.
  records_.push_back(std::move(record));
}

void LocalAttribution::TrackEvent(std::string_view eventToken) {
  if (!Accept(eventToken, "event")) return;
  Keep({AttributionRecord::Kind::Event, std::string(eventToken), 0, "", "", ""});
}

void LocalAttribution::TrackRevenue(std::string_view eventToken, double amount, std::string_view currency) {
  if (!Accept(eventToken, "revenue")) return;
  Keep({AttributionRecord::Kind::Revenue, std::string(eventToken), amount, std::string(currency), "", ""});
}

void LocalAttribution::TrackAdRevenue(const AdRevenue& revenue) {
  if (!started_) {
    engine::Debug::LogWarning("Attribution ad revenue dropped: the service is not started");
    return;
  }
  // The empty token makes Keep leave the "event" field out of the line.
  Keep({AttributionRecord::Kind::AdRevenue, "", revenue.revenue, revenue.currency, revenue.source, revenue.network});
}

}  // namespace services
