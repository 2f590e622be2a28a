// The desktop platform: the shipped game's answers, with web pages logged rather than launched.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/Platform.h"

namespace engine {

class DesktopPlatform final : public PlatformServices {
 public:
  /// True only in a build configured with VARNDEL_EDITOR.
  bool IsEditor() const override;
  /// The machine's local calendar date.
  LocalDate Today() const override;
  /// Logs and records the address; a headless desktop has no browser to hand it to.
  bool OpenURL(const std::string& url) override;
  void Quit() override;
  bool quitRequested() const override { return quitRequested_; }

  const std::vector<std::string>& openedUrls() const { return openedUrls_; }

 private:
  std::vector<std::string> openedUrls_;
  bool quitRequested_ = false;
};

}  // namespace engine
