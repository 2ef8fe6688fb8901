#pragma once
// Database paths such as "Users/<account id>/User_Info": segments joined by
// "/". No segment may be empty or hold ".", "#", "$", "[", "]" or a control
// character, so an outside text (an account id) can never name another node.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace services {

// The problem with the id as a path segment, or nullopt when it is usable.
std::optional<std::string> CheckAccountId(std::string_view id);
// The problem with the whole path, or nullopt.
std::optional<std::string> CheckPath(std::string_view path);
std::vector<std::string> SplitPath(std::string_view path);

// "Users/<id>" after checking the id; nullopt (with `error` set) when refused.
std::optional<std::string> UserNodePath(std::string_view accountId, std::string* error = nullptr);

// Looks up a path of segments inside a JSON value (object members, or array
// positions written as decimal text). nullptr when absent.
const nlohmann::ordered_json* FindAtPath(const nlohmann::ordered_json& root, const std::vector<std::string>& segments);
// Sets the value at the segments, creating objects on the way; a null value
// removes the member instead.
void SetAtPath(nlohmann::ordered_json& root, const std::vector<std::string>& segments, nlohmann::ordered_json value);

}  // namespace services
