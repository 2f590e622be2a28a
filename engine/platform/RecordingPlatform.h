// A platform for tests: answers what it is told and records what it is asked.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/Platform.h"

namespace engine {

class RecordingPlatform final : public PlatformServices {
 public:
  bool IsEditor() const override { return editor; }
  LocalDate Today() const override { return today; }
  bool OpenURL(const std::string& url) override {
    openedUrls.push_back(url);
    return openResult;
  }
  void Quit() override { ++quitCount; }
  bool quitRequested() const override { return quitCount > 0; }

  bool editor = false;
  LocalDate today{2024, 1, 1};
  bool openResult = true;  ///< what OpenURL answers for an address that passed the facade
  std::vector<std::string> openedUrls;
  int quitCount = 0;
};

}  // namespace engine
