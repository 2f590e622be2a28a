/*
 * Turns a list of words into one call of a runner and the exit code it gives back. The first word
 * picks a branch in RunCli; ParseOptions gathers the words after it as raw strings, and the branch
 * converts and range-checks them into the runner's option struct, whose own defaults stand for
 * whatever was not given. Bad input is reported on the error stream and ends in kUsage before a
 * runner starts. The two battle reports also share ReadPlayOptions and a trace file that is opened
 * before the run and checked after it, ahead of printing the report.
 */
#include "app/Cli.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>

#include "app/BattleReport.h"
#include "app/CastleReport.h"
#include "app/NetworkBattle.h"
#include "app/Play.h"
#include "app/RunScene.h"

namespace varndel {

namespace {

// Kept in step by hand with the option lists and range checks in RunCli: a new option needs a line
// here and its name in that command's list, or ParseOptions refuses it.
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
    "  battle  play one army battle as a player would and print its report\n"
    "            --level L       the stored level to fight at, 0 to 9999 (required)\n"
    "            --seed N        seed of the game's random stream (default 1)\n"
    "            --army LIST     troops to place, \"KIND:COUNT,...\" (default: a mix the start gold buys)\n"
    "            --speed S       fast (frames back to back, the default) or real (60 frames a second)\n"
    "            --trace FILE    write every battle event, and the state hash every 60 frames, as JSON lines\n"
    "            --seconds S     battle seconds before the run stops undecided (default 900)\n"
    "            --assets DIR    asset folder (default: the game's own)\n"
    "  castle  play one castle battle at a campaign location as a player would and print its report\n"
    "            --location Z_L  the zone and location, e.g. 0_1 (required)\n"
    "            --seed N        seed of the game's random stream (default 1)\n"
    "            --speed S       fast (frames back to back, the default) or real (60 frames a second)\n"
    "            --trace FILE    write every battle event as JSON lines\n"
    "            --seconds S     battle seconds before the run stops undecided (default 900)\n"
    "            --assets DIR    asset folder (default: the game's own)\n"
    "  play    play the game in a window, from its first scene\n"
    "            --scene NAME    start in another scene under assets/scenes\n"
    "            --seed N        seed of the game's random stream (default 1)\n"
    "            --fullscreen    fill the screen\n"
    "            --size WxH      window size in pixels (default 1280x720)\n"
    "            --screenshot F  draw --frames frames at a fixed step, write them to the PNG file F, stop\n"
    "            --frames N      frames before the screenshot, 1 to 100000 (default 60)\n"
    "            --input FILE    scripted input, as for run, scaled to the window\n"
    "            --assets DIR    asset folder (default: the game's own)\n"
    "  host    host a two-player network battle, headless at real time, and print its result\n"
    "            --port P        port to listen on, 0 for any free one (default 7777)\n"
    "            --input FILE    scripted input, played once both players are present\n"
    "            --seconds S     real seconds before the run gives up (default 300)\n"
    "  join    join a host's network battle and print its result\n"
    "            --address A     the host's address (default 127.0.0.1)\n"
    "            --port P        the host's port (default 7777)\n"
    "            --input FILE    scripted input, played once both players are present\n"
    "  help    show this text (also --help after any command)\n";

// Values stay unconverted, keyed by the name without its dashes. A missing key means the option
// was not given, so callers ask count() first: operator[] would insert an empty string, and it is
// also why the helpers take Options by non-const reference.
struct Options {
  std::map<std::string, std::string> values;
  bool help = false;
};

// Parses "--name value" pairs; every option of a command takes a value. "--help" anywhere asks
// for the usage text instead (`help` is set and parsing stops).
bool ParseOptions(const std::vector<std::string>& args, size_t from, const std::vector<std::string>& known,
                  Options& out, std::ostream& err) {
  for (size_t i = from; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Required options are checked by the callers only after they look at `help`, so "battle
    // --help" works without --level.
    if (a == "--help" || a == "-h") {
      out.help = true;
      return true;
    }
    bool isKnown = false;
    // Whole words are compared, so neither a shortened name nor the joined form "--seed=5" is
    // known.
    for (const auto& k : known) isKnown |= a == "--" + k;
    if (!isKnown) {
      err << "varndel: unknown option '" << a << "'\n";
      return false;
    }
    // Only the presence of a next word is checked, not its look: "--seed --speed" stores "--speed"
    // as the seed, which the number conversion then refuses.
    if (i + 1 >= args.size()) {
      err << "varndel: option '" << a << "' needs a value\n";
      return false;
    }
    // The increment steps over the value so the loop does not read it as an option. A repeated
    // option overwrites the earlier one: "--seed 1 --seed 2" leaves "2".
    out.values[a.substr(2)] = args[++i];
  }
  return true;
}

// Succeeds only when the whole string is one number that fits T. "12x" stops at the x, short of
// the end, and is refused; so are an empty string, a leading space or plus sign, a value out of
// T's range, and a minus sign when T is unsigned.
template <class T>
std::optional<T> Number(const std::string& s) {
  T v{};
  const auto* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, v);
  if (ec != std::errc() || p != end) return std::nullopt;
  return v;
}

// A run length in seconds: finite, at least one frame, at most a day.
std::optional<double> Seconds(const std::string& s) {
  auto v = Number<double>(s);
  // from_chars reads "inf" and "nan" as numbers, and a NaN would slip through both comparisons,
  // hence the isfinite test. One frame is about 0.0167, so "0.01" is refused and "0.02" passes;
  // 86400 itself is allowed.
  if (!v || !std::isfinite(*v) || *v < kFrameSeconds || *v > 24 * 3600) return std::nullopt;
  return v;
}

// The options both battle reports take: --seed, --speed, --seconds and --assets.
bool ReadPlayOptions(Options& o, const std::string& cmd, uint64_t& seed, bool& realTime, double& timeLimit,
                     std::string& assetDir, std::ostream& err) {
  // Each output is written only when its option was given, so the caller's defaults survive. After
  // a failure some outputs may already be changed; both callers then return without using them.
  if (o.values.count("seed")) {
    auto s = Number<uint64_t>(o.values["seed"]);
    if (!s) {
      err << "varndel " << cmd << ": --seed takes a whole number\n";
      return false;
    }
    seed = *s;
  }
  if (o.values.count("speed")) {
    const std::string& speed = o.values["speed"];
    if (speed != "fast" && speed != "real") {
      err << "varndel " << cmd << ": --speed takes fast or real\n";
      return false;
    }
    realTime = speed == "real";
  }
  if (o.values.count("seconds")) {
    auto s = Seconds(o.values["seconds"]);
    if (!s) {
      err << "varndel " << cmd << ": --seconds takes a number of seconds from one frame (1/60) to 86400\n";
      return false;
    }
    timeLimit = *s;
  }
  if (o.values.count("assets")) assetDir = o.values["assets"];
  return true;
}

// True with the file still closed means no trace was asked for; callers tell the cases apart with
// is_open(). Opening empties an existing file, and doing it before the run means a bad path is
// reported before a battle is played.
bool OpenTrace(Options& o, const std::string& cmd, std::ofstream& file, std::ostream& err) {
  if (!o.values.count("trace")) return true;
  file.open(o.values["trace"]);
  if (file) return true;
  err << "varndel " << cmd << ": cannot write the trace file '" << o.values["trace"] << "'\n";
  return false;
}

// Buffered lines may fail only when they reach the disk, so the flush comes before the test.
// Stream errors stick, so a write that failed during the run is caught here too. The file itself
// closes when the caller's stream goes out of scope.
bool CloseTrace(Options& o, const std::string& cmd, std::ofstream& file, std::ostream& err) {
  if (!file.is_open()) return true;
  file.flush();
  if (file) return true;
  err << "varndel " << cmd << ": writing the trace file '" << o.values["trace"] << "' failed\n";
  return false;
}

}  // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty()) {
    // Usage shown for a missing command is an error and goes to `err`; usage that was asked for
    // goes to `out` with kOk.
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
    // The comma operator prints the text and then yields kOk as the return value.
    if (o.help) return out << kUsageText, kOk;
    RunSceneOptions r;
    if (!o.values.count("scene")) {
      err << "varndel run: --scene is required\n";
      return kUsage;
    }
    r.scene = o.values["scene"];
    if (o.values.count("seconds")) {
      auto s = Seconds(o.values["seconds"]);
      if (!s) {
        err << "varndel run: --seconds takes a number of seconds from one frame (1/60) to 86400\n";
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
  if (cmd == "play") {
    // A copy, because the flag has to be taken out before ParseOptions, which would read the word
    // after it as its value: "play --fullscreen --seed 3" is parsed as "play --seed 3".
    std::vector<std::string> rest(args.begin(), args.end());
    PlayOptions p;
    // The one option without a value.
    if (auto it = std::find(rest.begin() + 1, rest.end(), "--fullscreen"); it != rest.end()) {
      p.fullscreen = true;
      rest.erase(it);
    }
    Options o;
    if (!ParseOptions(rest, 1, {"scene", "seed", "size", "screenshot", "frames", "input", "assets"}, o, err)) return kUsage;
    if (o.help) return out << kUsageText, kOk;
    if (o.values.count("scene")) p.scene = o.values["scene"];
    if (o.values.count("seed")) {
      auto s = Number<uint64_t>(o.values["seed"]);
      if (!s) {
        err << "varndel play: --seed takes a whole number\n";
        return kUsage;
      }
      p.seed = *s;
    }
    if (o.values.count("size")) {
      const std::string& size = o.values["size"];
      const size_t x = size.find('x');
      // "1280x720" splits at index 4 into 1280 and 720; "1280x720x2" fails because "720x2" is no
      // whole number. The npos test matters: x + 1 would wrap to 0, and a plain "800" would pass
      // as 800x800.
      auto w = x == std::string::npos ? std::nullopt : Number<int>(size.substr(0, x));
      auto h = x == std::string::npos ? std::nullopt : Number<int>(size.substr(x + 1));
      if (!w || !h || *w < 64 || *h < 64 || *w > 8192 || *h > 8192) {
        err << "varndel play: --size takes WIDTHxHEIGHT in pixels, each 64 to 8192\n";
        return kUsage;
      }
      p.width = *w;
      p.height = *h;
    }
    if (o.values.count("screenshot")) p.screenshot = o.values["screenshot"];
    if (o.values.count("frames")) {
      auto f = Number<int>(o.values["frames"]);
      if (!f || *f < 1 || *f > 100000) {
        err << "varndel play: --frames takes a whole number from 1 to 100000\n";
        return kUsage;
      }
      p.frames = *f;
    }
    if (o.values.count("input")) p.inputFile = o.values["input"];
    if (o.values.count("assets")) p.assetDir = o.values["assets"];
    return RunPlay(p, out, err);
  }
  if (cmd == "battle") {
    Options o;
    if (!ParseOptions(args, 1, {"level", "seed", "army", "speed", "trace", "seconds", "assets"}, o, err)) return kUsage;
    if (o.help) return out << kUsageText, kOk;
    BattleOptions b;
    if (!o.values.count("level")) {
      err << "varndel battle: --level is required\n";
      return kUsage;
    }
    auto level = Number<int>(o.values["level"]);
    if (!level || *level < 0 || *level > 9999) {
      err << "varndel battle: --level takes a whole number from 0 to 9999\n";
      return kUsage;
    }
    b.level = *level;
    if (o.values.count("army")) {
      std::string error;
      if (!ParseArmy(o.values["army"], b.army, error)) {
        err << "varndel battle: --army: " << error << '\n';
        return kUsage;
      }
    }
    if (!ReadPlayOptions(o, "battle", b.seed, b.realTime, b.timeLimit, b.assetDir, err)) return kUsage;
    std::ofstream traceFile;
    if (!OpenTrace(o, "battle", traceFile, err)) return kUsage;
    BattleResult result;
    // A null trace pointer tells the runner that no trace is wanted.
    const int code = RunBattle(b, result, traceFile.is_open() ? &traceFile : nullptr, err);
    // A trace that could not be written outranks the run's own code: even a successful battle then
    // returns kFailure, without a report.
    if (!CloseTrace(o, "battle", traceFile, err)) return kFailure;
    // kFailure still gets its report; other codes, such as kMissingAsset, return with nothing
    // printed on `out`.
    if (code != kOk && code != kFailure) return code;
    PrintReport(b, result, out);
    if (!b.realTime) out << "  speed:          " << result.simulatedPerWallSecond << " simulated s per wall s\n";
    return code;
  }
  if (cmd == "castle") {
    Options o;
    if (!ParseOptions(args, 1, {"location", "seed", "speed", "trace", "seconds", "assets"}, o, err)) return kUsage;
    if (o.help) return out << kUsageText, kOk;
    CastleOptions c;
    if (!o.values.count("location")) {
      err << "varndel castle: --location is required\n";
      return kUsage;
    }
    std::string error;
    if (!ParseLocation(o.values["location"], c.zone, c.location, error)) {
      err << "varndel castle: --location: " << error << '\n';
      return kUsage;
    }
    if (!ReadPlayOptions(o, "castle", c.seed, c.realTime, c.timeLimit, c.assetDir, err)) return kUsage;
    std::ofstream traceFile;
    if (!OpenTrace(o, "castle", traceFile, err)) return kUsage;
    CastleResult result;
    const int code = RunCastle(c, result, traceFile.is_open() ? &traceFile : nullptr, err);
    if (!CloseTrace(o, "castle", traceFile, err)) return kFailure;
    if (code != kOk && code != kFailure) return code;
    PrintCastleReport(c, result, out);
    // Measured against the wall clock, so it differs between runs; printing it here keeps
    // PrintCastleReport's text the same for the same battle. A run paced to real time leaves it
    // out.
    if (!c.realTime) out << "  speed:          " << result.simulatedPerWallSecond << " simulated s per wall s\n";
    return code;
  }
  if (cmd == "host" || cmd == "join") {
    const bool host = cmd == "host";
    Options o;
    // The lists keep the shared code below apart: "join --seconds" and "host --address" already
    // fail in ParseOptions, which is why the --seconds message can name host alone.
    const std::vector<std::string> known = host ? std::vector<std::string>{"port", "input", "seconds"}
                                                : std::vector<std::string>{"address", "port", "input"};
    if (!ParseOptions(args, 1, known, o, err)) return kUsage;
    if (o.help) return out << kUsageText, kOk;
    NetworkBattleOptions n;
    n.host = host;
    if (o.values.count("address")) n.address = o.values["address"];
    if (o.values.count("port")) {
      auto p = Number<int>(o.values["port"]);
      // Port 0 lets a host take any free port, but a joining player needs a real one, so the lower
      // bound is 0 or 1 by role.
      if (!p || *p < (host ? 0 : 1) || *p > 65535) {
        err << "varndel " << cmd << ": --port takes a whole number from " << (host ? 0 : 1) << " to 65535\n";
        return kUsage;
      }
      n.port = *p;
    }
    if (o.values.count("input")) n.inputFile = o.values["input"];
    if (o.values.count("seconds")) {
      auto s = Seconds(o.values["seconds"]);
      if (!s) {
        err << "varndel host: --seconds takes a number of seconds from one frame (1/60) to 86400\n";
        return kUsage;
      }
      n.seconds = *s;
    }
    return RunNetworkBattle(n, out, err);
  }
  err << "varndel: unknown command '" << cmd << "'\n" << kUsageText;
  return kUsage;
}

int RunCli(int argc, char** argv) {
  // Skips the program name, so args[0] is the command; with no further words the list is empty and
  // the usage text is shown.
  std::vector<std::string> args(argv + 1, argv + argc);
  return RunCli(args, std::cout, std::cerr);
}

}  // namespace varndel
