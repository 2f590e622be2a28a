// The debug log: plain lines, to standard output by default, or to whoever captures them.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Debug {
 public:
  static void Log(std::string_view line);
  static void LogWarning(std::string_view line);
  static void LogError(std::string_view line);
  /// Logs `line` the first time `key` is seen in the current world (or, with none, the process),
  /// then stays quiet.
  static void LogOnce(const std::string& key, std::string_view line);

  using Sink = std::function<void(LogLevel, std::string_view)>;
  /// Replaces where lines go; returns the previous sink. An empty sink drops every line.
  static Sink SetSink(Sink sink);
  static void Write(LogLevel level, std::string_view line);
};

/// Collects every line logged while it lives, for tests and the battle report.
class LogCapture {
 public:
  explicit LogCapture(bool echo = false);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }
  bool Contains(std::string_view fragment) const;
  int Count(std::string_view fragment) const;
  void Clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
  Debug::Sink previous_;
  bool echo_;
};

}  // namespace engine
