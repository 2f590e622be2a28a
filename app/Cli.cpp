#include "app/Cli.h"

#include <charconv>
#include <iostream>
#include <map>
#include <optional>

#include "app/RunScene.h"

namespace varndel {

namespace {

constexpr const char* kUsageText =
    "usage: varndel <command> [options]\n"
    "\n"
    "commands:\n"
    "  run     load a scene and run it headless\n"
    "            --scene NAME    scene under assets/scenes (required)\n"
    "            --seconds S     how long to run, in seconds of frames (default 10)\n"
    "            --seed N        seed of the game's random stream (default 1)\n"
    "            --input FILE    scripted input, one event a line (see README)\n"
    "            --assets DIR    asset folder (default: the game's own)\n"
    "  help    show this text\n";

struct Options {
  std::map<std::string, std::string> values;
};

// Parses "--name value" pairs; every option of a command takes a value.
bool ParseOptions(const std::vector<std::string>& args, size_t from, const std::vector<std::string>& known,
                  Options& out, std::ostream& err) {
  for (size_t i = from; i < args.size(); ++i) {
    const std::string& a = args[i];
    bool isKnown = false;
    for (const auto& k : known) isKnown |= a == "--" + k;
    if (!isKnown) {
      err << "varndel: unknown option '" << a << "'\n";
      return false;
    }
    if (i + 1 >= args.size()) {
      err << "varndel: option '" << a << "' needs a value\n";
      return false;
    }
    out.values[a.substr(2)] = args[++i];
  }
  return true;
}

template <class T>
std::optional<T> Number(const std::string& s) {
  T v{};
  const auto* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, v);
  if (ec != std::errc() || p != end) return std::nullopt;
  return v;
}

}  // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty()) {
    err << kUsageText;
    return kUsage;
  }
  const std::string& cmd = args[0];
  if (cmd == "help" || cmd == "--help" || cmd == "-h") {
    out << kUsageText;
    return kOk;
  }
  if (cmd == "run") {
    Options o;
    if (!ParseOptions(args, 1, {"scene", "seconds", "seed", "input", "assets"}, o, err)) return kUsage;
    RunSceneOptions r;
    if (!o.values.count("scene")) {
      err << "varndel run: --scene is required\n";
      return kUsage;
    }
    r.scene = o.values["scene"];
    if (o.values.count("seconds")) {
      auto s = Number<double>(o.values["seconds"]);
      if (!s || *s < 0 || *s > 24 * 3600) {
        err << "varndel run: --seconds takes a number of seconds from 0 to 86400\n";
        return kUsage;
      }
      r.seconds = *s;
    }
    if (o.values.count("seed")) {
      auto s = Number<uint64_t>(o.values["seed"]);
      if (!s) {
        err << "varndel run: --seed takes a whole number\n";
        return kUsage;
      }
      r.seed = *s;
    }
    if (o.values.count("input")) r.inputFile = o.values["input"];
    if (o.values.count("assets")) r.assetDir = o.values["assets"];
    return RunScene(r, out, err);
  }
  err << "varndel: unknown command '" << cmd << "'\n" << kUsageText;
  return kUsage;
}

int RunCli(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return RunCli(args, std::cout, std::cerr);
}

}  // namespace varndel
