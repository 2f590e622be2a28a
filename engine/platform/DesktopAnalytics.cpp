// The desktop analytics stand-ins: session, queue, opt-out; the engine's tracking limit.
#include "engine/platform/DesktopAnalytics.h"

#include "engine/core/Log.h"

namespace engine {

namespace {
// Names go into log lines and reports, so one with control characters could forge lines.
bool IsGoodName(const std::string& name) {
  // A name of exactly kMaxNameLength (100) bytes passes; one of 101 fails.
  if (name.empty() || name.size() > DesktopAnalytics::kMaxNameLength) return false;
  for (char c : name)
    if (c < 0x20 || c == 0x7f) return false;
  return true;
}
}  // namespace

void DesktopAnalytics::StartSession(const Secret& apiKey) {
  if (started_) {
    Debug::Log("ANALYTICS session already started");
    return;
  }
  started_ = true;
  Debug::Log(std::string("ANALYTICS session started (key ") + std::string(apiKey.state()) +
             (apiKey.present() ? ")" : ", offline)"));
  // The swap empties queued_ before sending. The names can go straight to Send because LogEvent
  // has checked them and opting out clears the queue, so none wait here while opted out.
  std::vector<std::string> waiting;
  waiting.swap(queued_);
  for (const auto& name : waiting) Send(name);
}

void DesktopAnalytics::LogEvent(const std::string& name) {
  // Checked first, so a bad name is neither queued nor passed to Drop, which would write it to the
  // log.
  if (!IsGoodName(name)) {
    dropped_.push_back(name);
    // Not echoed: the name itself is what is wrong with it.
    Debug::LogWarning("ANALYTICS dropped an event with a bad name");
    return;
  }
  // Tested before the session check, so nothing joins the queue while opted out.
  if (optedOut_) return Drop(name, "opted out");
  if (!started_) {
    // With 64 names waiting, the 65th is dropped and the earlier ones keep their places.
    if (queued_.size() >= kMaxQueued) return Drop(name, "queue full before session start");
    queued_.push_back(name);
    Debug::Log("ANALYTICS queued " + name + " (no session yet)");
    return;
  }
  Send(name);
}

void DesktopAnalytics::SetOptOut(bool optOut) {
  if (optOut == optedOut_) return;
  optedOut_ = optOut;
  Debug::Log(optOut ? "ANALYTICS opted out" : "ANALYTICS opted in");
  // Opting back in does not bring these events back; they stay in dropped_.
  if (optOut) {
    std::vector<std::string> waiting;
    waiting.swap(queued_);
    for (const auto& name : waiting) Drop(name, "opted out");
  }
}

void DesktopAnalytics::Send(const std::string& name) {
  sent_.push_back(name);
  Debug::Log("ANALYTICS event " + name);
}

// Logs the name as it is, so callers must pass only names that IsGoodName accepted.
void DesktopAnalytics::Drop(const std::string& name, const std::string& why) {
  dropped_.push_back(name);
  Debug::Log("ANALYTICS dropped " + name + ": " + why);
}

void DesktopEngineAnalytics::SetLimitUserTracking(bool limited) {
  limited_ = limited;
  // Unlike SetOptOut, a repeated value is still counted and logged.
  ++timesSet_;
  Debug::Log(std::string("ANALYTICS engine: limit user tracking ") + (limited ? "on" : "off"));
}

}  // namespace engine
