// Audio clip asset and its loader.
#include "engine/media/AudioClip.h"
#include "engine/core/JsonCodec.h"

#include <cmath>

namespace engine {

// Builds sound clips, which are no more than a name and a length, either straight from code or
// from parsed JSON. Make takes its values as given, while the loader stops at the first bad field
// and answers with a null asset and a message that starts with the file.
std::shared_ptr<AudioClip> AudioClip::Make(std::string name, float length) {
  auto c = std::make_shared<AudioClip>();
  c->name = std::move(name);
  c->length = length;
  return c;
}

AssetLoadResult LoadAudioClip(const std::string& path, const std::string& file, const Json& json) {
  auto fail = [&](const std::string& what) { return AssetLoadResult{nullptr, file + ": " + what}; };
  if (!json.is_object()) return fail("expected an object, got " + JsonTypeName(json));
  // A misspelt key such as "lenght" is named in the error instead of being passed over.
  for (auto it = json.begin(); it != json.end(); ++it)
    if (it.key() != "name" && it.key() != "length") return fail("unknown field '" + it.key() + "'");
  auto clip = std::make_shared<AudioClip>();
  const auto slash = path.find_last_of('/');
  // "ui/click" gives "click"; a path without a slash is used whole.
  clip->name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (json.contains("name")) {
    if (!json["name"].is_string() || json["name"].get<std::string>().empty())
      return fail("name: expected a text, got " + JsonTypeName(json["name"]));
    clip->name = json["name"].get<std::string>();
  }
  if (!json.contains("length")) return fail("length: missing");
  const Json& len = json["length"];
  if (!len.is_number()) return fail("length: expected a number, got " + JsonTypeName(len));
  clip->length = len.get<float>();
  // Written as !(x > 0) so that NaN fails as well, which x <= 0 would let through.
  if (!(clip->length > 0) || !std::isfinite(clip->length)) return fail("length: must be > 0 seconds");
  return {clip, {}};
}

}  // namespace engine
