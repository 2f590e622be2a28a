// The desktop platform: build flag, local calendar, logged web pages, recorded quit.
#include "engine/platform/DesktopPlatform.h"

#include <ctime>

#include "engine/core/Log.h"

namespace engine {

bool DesktopPlatform::IsEditor() const {
#ifdef VARNDEL_EDITOR
  return true;
#else
  return false;
#endif
}

LocalDate DesktopPlatform::Today() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (!localtime_r(&now, &local)) return LocalDate{};
  return LocalDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

bool DesktopPlatform::OpenURL(const std::string& url) {
  // Never launched through a shell or helper program: the address came from settings or a
  // server, and a headless run must not start a browser.
  Debug::Log("Platform: open web page " + url);
  openedUrls_.push_back(url);
  return true;
}

void DesktopPlatform::Quit() {
  if (!quitRequested_) Debug::Log("Platform: quit requested");
  quitRequested_ = true;
}

}  // namespace engine
