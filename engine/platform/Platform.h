// The platform facade: editor flag, local date, web pages and quit, behind a replaceable service.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct LocalDate {
  int year = 1970;  ///< e.g. 2026
  int month = 1;    ///< 1 to 12
  int day = 1;      ///< 1 to 31
  friend bool operator==(const LocalDate&, const LocalDate&) = default;
};

/// What the platform does. The facade checks addresses before they reach `OpenURL`.
class PlatformServices {
 public:
  virtual ~PlatformServices() = default;
  virtual bool IsEditor() const = 0;
  virtual LocalDate Today() const = 0;
  /// `url` is already known to be an http or https address; true if it was handed on.
  virtual bool OpenURL(const std::string& url) = 0;
  /// Records the request; the runner decides when to stop.
  virtual void Quit() = 0;
  virtual bool quitRequested() const = 0;
};

class Platform {
 public:
  static bool IsEditor();
  static LocalDate Today();
  /// Opens an http or https address; anything else is refused with a log line and gives false.
  static bool OpenURL(std::string_view url);
  static void Quit();
  static bool QuitRequested();

  /// Replaces the services; null restores the desktop ones. Returns the previous services.
  static std::unique_ptr<PlatformServices> Set(std::unique_ptr<PlatformServices> services);
  /// The current services; valid until the next Set.
  static PlatformServices& Services();
};

/// Whether `url` is an absolute http or https address with a host, in plain URL characters
/// (no spaces, quotes or control characters; percent escapes well formed).
bool IsWebAddress(std::string_view url);

}  // namespace engine
