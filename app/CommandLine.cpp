/*
 * Reads the flags from left to right into an Options, taking a flag's value from the argument
 * after it. The first bad flag or value ends the parse with a message in the result's error;
 * options read before it stay filled in, so callers must look at error first. A repeated flag
 * overwrites its earlier value.
 */
#include "app/CommandLine.h"

#include <cmath>
#include <functional>
#include <map>

#include "engine/NumberText.h"

namespace app {

// The defaults quoted here are typed by hand: 1/60 and 540x960 sit in Options and the 10 seconds
// in RunHeadless, so a change there needs one here.
std::string UsageText() {
  return "Usage: idle-rpg [flags]\n"
         "  (no flags)          play in a window\n"
         "  --headless          run without a display, as fast as the machine allows\n"
         "  --seconds N         game seconds to run (headless default 10)\n"
         "  --step S            fixed frame step in seconds for headless runs (default 1/60)\n"
         "  --seed N            seed of the random generator\n"
         "  --data DIR          packaged data folder (default: the built-in one)\n"
         "  --user-data DIR     saves, preferences and logs (default: the user's data folder)\n"
         "  --screenshot FILE   write a PNG of the last frame (headless: at the end of the run)\n"
         "  --script FILE       run input steps from a file, then stop (see app/SCRIPTS.md)\n"
         "  --scene NAME        start in a registered scene (e.g. UiDemo) instead of the title\n"
         "  --size WxH          window size, also the screenshot size (default 540x960)\n"
         "  --set KEY=VALUE     override one service setting (data/settings.json lists them;\n"
         "                      IDLE_SETTING_<KEY> in the environment does the same)\n"
         "  --dump-node PATH    print a stored database node as JSON (e.g. Users/<id>) and exit\n"
         "  --help              this text\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
  ParseResult r;
  Options& o = r.options;
  auto fail = [&](std::string message) {
    r.error = std::move(message);
    return r;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    // Moves i onto the value, so the loop's own ++i then reaches the next flag. The value is taken
    // whatever it looks like: "--scene --headless" asks for a scene named "--headless".
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= args.size()) return std::nullopt;
      return args[++i];
    };
    if (flag == "--help" || flag == "-h") {
      // Parsing goes on after this, so a bad flag later in the line still gives an error instead
      // of the help text.
      o.help = true;
    } else if (flag == "--headless") {
      o.headless = true;
    } else if (flag == "--screenshot" || flag == "--script" || flag == "--scene" || flag == "--size" ||
               flag == "--dump-node") {
      auto v = value();
      // In the text options an empty string stands for "not given", so an empty value is refused
      // here.
      if (!v || v->empty()) return fail(flag + " needs a value");
      if (flag == "--screenshot") {
        o.screenshot = *v;
      } else if (flag == "--script") {
        o.script = *v;
      } else if (flag == "--scene") {
        o.scene = *v;
      } else if (flag == "--dump-node") {
        o.dumpNode = *v;
      } else {
        // "1280x720" splits at index 4 into 1280 and 720. Without an x both halves stay empty, and
        // the range message covers that case too.
        auto x = v->find('x');
        auto w = x == std::string::npos ? std::nullopt : engine::ParseInt(v->substr(0, x));
        auto h = x == std::string::npos ? std::nullopt : engine::ParseInt(v->substr(x + 1));
        if (!w || !h || *w < 16 || *h < 16 || *w > 8192 || *h > 8192) {
          return fail("--size wants WIDTHxHEIGHT between 16 and 8192, got '" + *v + "'");
        }
        o.width = static_cast<int>(*w);
        o.height = static_cast<int>(*h);
        o.sizeGiven = true;
      }
    } else if (flag == "--seconds" || flag == "--step" || flag == "--seed" || flag == "--data" ||
               flag == "--user-data") {
      auto v = value();
      if (!v) return fail(flag + " needs a value");
      if (flag == "--seconds") {
        // Negative values are refused, which keeps the default of -1 free to mean that no time was
        // given.
        auto d = engine::ParseDouble(*v);
        // Up to a year of game time; more would overflow the frame count.
        if (!d || !std::isfinite(*d) || *d < 0 || *d > 365.0 * 24 * 3600) {
          return fail("--seconds wants a number of seconds from 0 to 31536000, got '" + *v + "'");
        }
        o.seconds = *d;
      } else if (flag == "--step") {
        auto d = engine::ParseDouble(*v);
        // NaN passes both range comparisons, so the finite check is what stops it. Zero is refused
        // because RunHeadless divides by the step.
        if (!d || !std::isfinite(*d) || *d <= 0 || *d > 1) return fail("--step wants seconds in (0, 1], got '" + *v + "'");
        o.step = static_cast<float>(*d);
      } else if (flag == "--seed") {
        auto n = engine::ParseInt(*v);
        if (!n || *n < 0) return fail("--seed wants a whole number >= 0, got '" + *v + "'");
        o.seed = static_cast<uint64_t>(*n);
      } else if (flag == "--data") {
        if (v->empty()) return fail("--data wants a folder");
        o.dataDir = *v;
      } else {
        if (v->empty()) return fail("--user-data wants a folder");
        o.userDataDir = *v;
      }
    } else {
      return fail("unknown flag '" + flag + "' (see --help)");
    }
  }
  return r;
}

}  // namespace app
