/*
 * Sends debug lines to one process-wide sink, which is standard output or standard error until
 * SetSink replaces it. LogCapture installs itself as that sink, keeps what arrives, and puts the
 * earlier sink back when destroyed. Overlapping captures must therefore end in the reverse order
 * of their creation.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <unordered_set>

#include "engine/core/World.h"

namespace engine {

namespace {
void StdoutSink(LogLevel level, std::string_view line) {
  std::FILE* out = level == LogLevel::Info ? stdout : stderr;
  std::fwrite(line.data(), 1, line.size(), out);
  std::fputc('\n', out);
}

Debug::Sink& CurrentSink() {
  // Built on first use, so logging already works while other files' statics are being initialized.
  static Debug::Sink sink = StdoutSink;
  return sink;
}
}  // namespace

void Debug::Log(std::string_view line) { Write(LogLevel::Info, line); }
void Debug::LogWarning(std::string_view line) { Write(LogLevel::Warning, line); }
void Debug::LogError(std::string_view line) { Write(LogLevel::Error, line); }

void Debug::LogOnce(const std::string& key, std::string_view line) {
  static std::unordered_set<std::string> seenWithoutWorld;
  World* world = World::TryCurrent();
  // With no world, the key is remembered for the rest of the process; insert().second is true only
  // for a new key.
  if (world ? world->FirstTime(key) : seenWithoutWorld.insert(key).second) LogWarning(line);
}

Debug::Sink Debug::SetSink(Sink sink) {
  Sink previous = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return previous;
}

void Debug::Write(LogLevel level, std::string_view line) {
  if (const Sink& sink = CurrentSink()) sink(level, line);
}

LogCapture::LogCapture(bool echo) : echo_(echo) {
  previous_ = Debug::SetSink([this](LogLevel level, std::string_view line) {
    lines_.emplace_back(line);
    if (echo_ && previous_) previous_(level, line);
  });
}

LogCapture::~LogCapture() { Debug::SetSink(std::move(previous_)); }

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

int LogCapture::Count(std::string_view fragment) const {
  int n = 0;
  for (const auto& l : lines_)
    if (l.find(fragment) != std::string::npos) ++n;
  return n;
}

}  // namespace engine
