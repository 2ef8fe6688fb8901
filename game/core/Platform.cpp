/*
 * Keeps one process-wide set of service pointers, created on first use and null until Use copies
 * one in.
 */
#include "game/core/Platform.h"

namespace {
Platform_Services& Current() {
  static Platform_Services services;
  return services;
}
}  // namespace

Platform_Services& Platform::Get() { return Current(); }
void Platform::Use(const Platform_Services& services) { Current() = services; }
void Platform::Clear() { Current() = Platform_Services{}; }
