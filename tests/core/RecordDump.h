#pragma once
// Every saved field of the live state as "name=value" lines, to compare two
// states field by field, and a filler that gives every field a value unlike
// its default.
#include <array>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/NumberText.h"

struct Field_Dump {
  std::vector<std::string>& out;
  std::string prefix;

  template <class T>
  static std::string Text(const T& v) {
    if constexpr (std::is_same_v<T, bool>) {
      return v ? "true" : "false";
    } else if constexpr (std::is_floating_point_v<T>) {
      return engine::FormatDouble(static_cast<double>(v));
    } else if constexpr (std::is_integral_v<T>) {
      return std::to_string(v);
    } else if constexpr (std::is_same_v<T, std::string>) {
      return "'" + v + "'";
    } else {
      std::string s = "[";
      for (const auto& e : v) s += Text(e) + ",";
      return s + "]";
    }
  }
  template <class T>
  void operator()(const char* name, const T& v) {
    out.push_back(prefix + name + "=" + Text(v));
  }
};

// Gives each field a distinct value that survives the saved text forms.
struct Field_Fill {
  int k = 1;
  template <class T>
  void Set(T& v) {
    ++k;
    if constexpr (std::is_same_v<T, bool>) {
      v = !v;
    } else if constexpr (std::is_floating_point_v<T>) {
      v = static_cast<T>(1000 + k) + static_cast<T>(0.5);
    } else if constexpr (std::is_integral_v<T>) {
      v = 100 + k;
    } else if constexpr (std::is_same_v<T, std::string>) {
      v = "text-" + std::to_string(k);
    } else {
      for (auto& e : v) Set(e);
    }
  }
  template <class T>
  void operator()(const char*, T& v) {
    Set(v);
  }
};
