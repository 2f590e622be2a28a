// The platform facade and the check that decides which web addresses may be opened.
#include "engine/platform/Platform.h"

#include <cctype>

#include "engine/core/Log.h"
#include "engine/platform/DesktopPlatform.h"

namespace engine {

namespace {
std::unique_ptr<PlatformServices>& Current() {
  static std::unique_ptr<PlatformServices> services = std::make_unique<DesktopPlatform>();
  return services;
}

bool IsAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }
bool IsHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// The characters a URL may carry unescaped. Anything else (spaces, quotes, angle brackets,
// backslashes, control or non-ASCII bytes) is a sign of a pasted or crafted address.
bool IsUrlChar(char c) {
  if (IsAlnum(c)) return true;
  static constexpr std::string_view kAllowed = "-._~:/?#[]@!$&'()*+,;=%";
  return kAllowed.find(c) != std::string_view::npos;
}

bool IsHostLabels(std::string_view host) {
  if (host.empty()) return false;
  size_t labelStart = 0;
  for (size_t i = 0; i <= host.size(); ++i) {
    if (i == host.size() || host[i] == '.') {
      if (i == labelStart) return false;  // empty label: "a..b", ".a", "a."
      labelStart = i + 1;
    } else if (!IsAlnum(host[i]) && host[i] != '-') {
      return false;
    }
  }
  return true;
}

bool IsBracketedHost(std::string_view host) {
  if (host.size() < 3 || host.front() != '[' || host.back() != ']') return false;
  for (char c : host.substr(1, host.size() - 2))
    if (!IsHex(c) && c != ':' && c != '.') return false;
  return true;
}

bool IsPort(std::string_view port) {
  if (port.empty() || port.size() > 5) return false;
  int value = 0;
  for (char c : port) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return value >= 1 && value <= 65535;
}

// A refused address is echoed to the log; it must not be able to forge extra log lines.
std::string Printable(std::string_view s) {
  constexpr size_t kMaxEcho = 200;
  std::string out;
  for (char c : s.substr(0, kMaxEcho)) out += (c >= 0x20 && c < 0x7f) ? c : '?';
  if (s.size() > kMaxEcho) out += "...";
  return out;
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}
}  // namespace

bool IsWebAddress(std::string_view url) {
  constexpr size_t kMaxLength = 2048;
  if (url.empty() || url.size() > kMaxLength) return false;
  for (char c : url)
    if (!IsUrlChar(c)) return false;
  for (size_t i = 0; i < url.size(); ++i)
    if (url[i] == '%' && (i + 2 >= url.size() || !IsHex(url[i + 1]) || !IsHex(url[i + 2]))) return false;

  std::string_view rest;
  if (StartsWithNoCase(url, "https://")) rest = url.substr(8);
  else if (StartsWithNoCase(url, "http://")) rest = url.substr(7);
  else return false;

  const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  // User info ("http://trusted@elsewhere") only ever serves to disguise the real host.
  if (authority.find('@') != std::string_view::npos) return false;
  std::string_view host = authority;
  const size_t colon = authority.rfind(':');
  const size_t bracket = authority.rfind(']');
  if (colon != std::string_view::npos && (bracket == std::string_view::npos || colon > bracket)) {
    if (!IsPort(authority.substr(colon + 1))) return false;
    host = authority.substr(0, colon);
  }
  return IsHostLabels(host) || IsBracketedHost(host);
}

bool Platform::IsEditor() { return Current()->IsEditor(); }

LocalDate Platform::Today() { return Current()->Today(); }

bool Platform::OpenURL(std::string_view url) {
  if (!IsWebAddress(url)) {
    Debug::LogWarning("Platform: refused to open '" + Printable(url) + "': not an http or https address");
    return false;
  }
  return Current()->OpenURL(std::string(url));
}

void Platform::Quit() { Current()->Quit(); }

bool Platform::QuitRequested() { return Current()->quitRequested(); }

std::unique_ptr<PlatformServices> Platform::Set(std::unique_ptr<PlatformServices> services) {
  if (!services) services = std::make_unique<DesktopPlatform>();
  std::swap(Current(), services);
  return services;
}

PlatformServices& Platform::Services() { return *Current(); }

}  // namespace engine
