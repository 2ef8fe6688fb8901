#pragma once
// Reading environment variables through a function, so tests can supply their own.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace services {

using EnvironmentLookup = std::function<std::optional<std::string>(std::string_view name)>;
EnvironmentLookup ProcessEnvironmentLookup();

}  // namespace services
