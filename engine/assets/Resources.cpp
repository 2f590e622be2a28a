/*
 * Finds, loads and caches assets by kind and path. Each kind has a folder, a loader and two maps,
 * one for loaded assets and one for the errors of failed paths, all held in statics shared by the
 * process. A load tries the cache, then the remembered failures, then parses the file and calls
 * the kind's loader, which may come back here for other assets. Per-thread counters track how deep
 * such loads nest and how much they make. Changing the roots clears both maps, since a path may
 * then mean another file.
 */
#include "engine/assets/Resources.h"
#include "engine/core/JsonCodec.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace engine {

namespace {
struct Kind {
  std::string folder;
  Resources::Loader loader;
  // Ownership is shared, so clearing the cache does not destroy an asset that someone still holds.
  std::unordered_map<std::string, std::shared_ptr<Asset>> cache;
  std::unordered_map<std::string, std::string> failed;  // path -> error
};

// An unordered_map does not move its elements when it grows, so LoadImpl can keep its reference to
// a Kind while a loader runs.
std::unordered_map<std::type_index, Kind>& Kinds() {
  static std::unordered_map<std::type_index, Kind> kinds;
  return kinds;
}

std::filesystem::path& RootPath() {
  // The environment is read once, on first use; later changes to it go unnoticed, and SetRoot
  // replaces the result.
  static std::filesystem::path root = [] {
    if (const char* env = std::getenv("VARNDEL_ASSETS"); env && *env) return std::filesystem::path(env);
#ifdef VARNDEL_ASSET_DIR
    return std::filesystem::path(VARNDEL_ASSET_DIR);
#else
    return std::filesystem::path("assets");
#endif
  }();
  return root;
}

// A resource path may not climb out of its folder.
bool SafePath(const std::string& path) {
  // Refuses empty paths, absolute ones and backslashes. The loop below compares whole parts, so
  // "a/../b" is refused and "a..b" is accepted.
  if (path.empty() || path[0] == '/' || path.find('\\') != std::string::npos) return false;
  for (const auto& part : std::filesystem::path(path))
    if (part == "..") return false;
  return true;
}

std::vector<std::filesystem::path>& SearchRoots() {
  static std::vector<std::filesystem::path> roots;
  return roots;
}

// The file of a resource path: under the main root, else under the first further root that holds
// it, else (for the error) where the main root would hold it.
std::filesystem::path FileFor(const Kind& kind, const std::string& path) {
  // "ui/menu" of a kind in folder "anims" becomes anims/ui/menu.json.
  const std::filesystem::path relative = std::filesystem::path(kind.folder) / (path + ".json");
  const std::filesystem::path main = RootPath() / relative;
  std::error_code ec;
  // Without further roots the answer is the main file either way, so the disk is not asked.
  if (SearchRoots().empty() || std::filesystem::is_regular_file(main, ec)) return main;
  for (const auto& root : SearchRoots())
    if (std::filesystem::is_regular_file(root / relative, ec)) return root / relative;
  return main;
}
}  // namespace

void Resources::RegisterKindImpl(std::type_index kind, const std::string& folder, Loader loader) {
  // Registering a kind again replaces its folder and loader but keeps what is cached.
  Kind& k = Kinds()[kind];
  k.folder = folder;
  k.loader = std::move(loader);
}

void Resources::SetRoot(const std::filesystem::path& root) {
  RootPath() = root;
  ClearCache();
}

const std::filesystem::path& Resources::Root() { return RootPath(); }

void Resources::AddSearchRoot(const std::filesystem::path& root) {
  SearchRoots().push_back(root);
  ClearCache();
}

void Resources::ClearCache() {
  // Assets put in through AddImpl are dropped as well, not only those read from files.
  for (auto& [type, kind] : Kinds()) {
    kind.cache.clear();
    kind.failed.clear();
  }
}

void Resources::AddImpl(std::type_index kind, const std::string& path, std::shared_ptr<Asset> asset) {
  Kinds()[kind].cache[path] = std::move(asset);
}

bool Resources::ExistsImpl(std::type_index kindType, const std::string& path) {
  auto it = Kinds().find(kindType);
  if (it == Kinds().end()) return false;
  // The cache comes first, so an asset put in through AddImpl is found without a file. A yes from
  // the disk test below means only that the file is there, not that it loads.
  if (it->second.cache.count(path)) return true;
  if (!SafePath(path)) return false;
  std::error_code ec;
  return std::filesystem::is_regular_file(FileFor(it->second, path), ec);
}

std::vector<std::string> Resources::ListImpl(std::type_index kindType) {
  std::vector<std::string> out;
  auto it = Kinds().find(kindType);
  if (it == Kinds().end()) return out;
  std::vector<std::filesystem::path> roots{RootPath()};
  roots.insert(roots.end(), SearchRoots().begin(), SearchRoots().end());
  for (const auto& root : roots) {
    const auto dir = root / it->second.folder;
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) continue;
    // An error during the walk ends it for this root; the names found so far stay in the list.
    for (auto e = std::filesystem::recursive_directory_iterator(dir, ec);
         e != std::filesystem::recursive_directory_iterator(); e.increment(ec)) {
      if (!e->is_regular_file() || e->path().extension() != ".json") continue;
      auto rel = std::filesystem::relative(e->path(), dir, ec);
      rel.replace_extension();
      out.push_back(rel.generic_string());
    }
  }
  std::sort(out.begin(), out.end());
  // unique() removes only neighbours, hence the sort before it. A path present under two roots is
  // listed once.
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

namespace {

// The load under way on this thread: how deep loads are nested and what they have made.
thread_local int loadDepth = 0;
thread_local size_t loadObjects = 0;

// The deepest nesting of objects and lists in a JSON text, found without parsing it (strings and
// their escapes skipped), so a file nested past the limit is refused before anything recurses.
int JsonNesting(std::string_view text, int limit) {
  // {"a":[1,{"b":2}]} gives 3: the outer object, the list and the inner object.
  int depth = 0, deepest = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
      // One past the limit is all the caller needs to know, so the rest of the text is not
      // scanned.
      if (deepest > limit) return deepest;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

}  // namespace

bool Resources::SpendObjects(size_t n) {
  // The total covers the outermost load and everything nested in it. Reaching the limit exactly is
  // still allowed, and `n` stays counted even when the answer is no.
  loadObjects += n;
  return loadObjects <= kMaxObjects;
}

std::shared_ptr<const Asset> Resources::LoadImpl(std::type_index kindType, const std::string& path, std::string* error) {
  auto it = Kinds().find(kindType);
  if (it == Kinds().end()) {
    const std::string msg = "Resources: no asset kind registered for '" + path + "'";
    if (error) *error = msg;
    else Debug::LogError(msg);
    return nullptr;
  }
  Kind& kind = it->second;
  if (auto c = kind.cache.find(path); c != kind.cache.end()) return c->second;
  // Remembers the error, then either hands it to the caller or logs it, never both.
  auto report = [&](const std::string& msg) -> std::shared_ptr<const Asset> {
    kind.failed[path] = msg;
    if (error) *error = msg;
    else Debug::LogOnce("asset:" + kind.folder + "/" + path, msg);
    return nullptr;
  };
  // A failed path is not tried again until ClearCache. This also catches a request for an asset
  // that is still loading, through the placeholder set below.
  if (auto f = kind.failed.find(path); f != kind.failed.end()) return report(f->second);
  if (!SafePath(path)) return report("Resources: bad resource path '" + path + "'");
  const std::string fileName = kind.folder + "/" + path + ".json";
  // The outermost load runs at depth 0, so exactly kMaxLoadDepth loads can be nested.
  if (loadDepth >= kMaxLoadDepth) {
    // Not remembered as failed: the same asset loaded from less deep down is fine.
    const std::string msg = fileName + ": assets nested more than " + std::to_string(kMaxLoadDepth) +
                            " deep (a chain of templates that use templates)";
    if (error) *error = msg;
    else Debug::LogOnce("asset:" + kind.folder + "/" + path, msg);
    return nullptr;
  }
  const auto file = FileFor(kind, path);
  std::ifstream in(file);
  if (!in) return report("Resources: no " + kind.folder + " asset at '" + path + "'");
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string text = ss.str();
  if (JsonNesting(text, kMaxNesting) > kMaxNesting)
    return report(fileName + ": values nested more than " + std::to_string(kMaxNesting) + " deep");
  // With exceptions turned off, bad text comes back as a discarded value.
  Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded()) return report(fileName + ": not valid JSON");
  // Lowers the depth again on whichever way the function is left. Only the outermost load resets
  // the object count, so nested loads share one budget.
  struct Nest {
    Nest() {
      if (loadDepth++ == 0) loadObjects = 0;
    }
    ~Nest() { --loadDepth; }
  } nest;
  // Put a placeholder first so that a loader that asks for itself (a cycle) gets an error.
  kind.failed[path] = fileName + ": refers to itself";
  // If A asks for B and B asks for A, the inner request for A finds the placeholder and returns
  // its error instead of recursing without end.
  AssetLoadResult result = kind.loader(path, fileName, json);
  // The placeholder has to go before the outcome is recorded; on failure report() writes the real
  // error in its place.
  kind.failed.erase(path);
  if (!result.asset) return report(result.error.empty() ? fileName + ": could not be loaded" : result.error);
  result.asset->path = path;
  result.asset->file = fileName;
  kind.cache[path] = result.asset;
  return result.asset;
}

}  // namespace engine
