// Assets by resource path. Each asset kind is registered with the folder it lives in under
// assets/ and a loader; Load<T>("Units/PistolA") reads assets/<folder>/Units/PistolA.json once
// and caches it. A missing or bad asset gives none and a log line that names the file.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/JsonFwd.h"
#include "engine/core/Serialize.h"

namespace engine {

class Asset {
 public:
  virtual ~Asset() = default;
  std::string path;  ///< resource path, without folder or extension
  std::string file;  ///< file it was read from
};

struct AssetLoadResult {
  std::shared_ptr<Asset> asset;
  std::string error;  ///< set when loading failed
};

class Resources {
 public:
  using Loader = std::function<AssetLoadResult(const std::string& path, const std::string& file, const Json& json)>;

  /// Registers an asset kind: its folder under the asset root and its loader.
  template <class T>
  static void RegisterKind(const std::string& folder, Loader loader) {
    RegisterKindImpl(typeid(T), folder, std::move(loader));
  }

  /// The asset at `path`, or null (logged once per path) when it is missing or bad.
  template <class T>
  static std::shared_ptr<const T> Load(const std::string& path) {
    return std::dynamic_pointer_cast<const T>(LoadImpl(typeid(T), path, nullptr));
  }
  /// Like Load, and gives the error text instead of logging it.
  template <class T>
  static std::shared_ptr<const T> TryLoad(const std::string& path, std::string& error) {
    return std::dynamic_pointer_cast<const T>(LoadImpl(typeid(T), path, &error));
  }
  template <class T>
  static bool Exists(const std::string& path) {
    return ExistsImpl(typeid(T), path);
  }
  static bool Exists(std::type_index kind, const std::string& path) { return ExistsImpl(kind, path); }

  /// Every resource path of a kind (for validation and tools), sorted.
  template <class T>
  static std::vector<std::string> List() {
    return ListImpl(typeid(T));
  }

  static void SetRoot(const std::filesystem::path& root);
  static const std::filesystem::path& Root();
  /// A further root, searched after the main one (and those added before it) for a resource path
  /// the main root does not hold; SetRoot leaves it in place. The game adds none: the tests add
  /// their own scenes this way, which the game can then never load.
  static void AddSearchRoot(const std::filesystem::path& root);
  /// Forgets every loaded asset, so the next Load reads the files again.
  static void ClearCache();
  /// Bounds that every load works within, so that no asset file can drive the loader past the
  /// stack or through memory: nesting of JSON values (objects, lists, field values), assets loaded
  /// from inside other loads (a chain of template parents), and objects made by one load.
  static constexpr int kMaxNesting = 256;
  static constexpr int kMaxLoadDepth = 64;
  static constexpr size_t kMaxObjects = 100000;
  /// Counts `n` objects against the budget of the outermost load under way; false once over it.
  static bool SpendObjects(size_t n);

  /// Adds an asset built in code under a path (tests, generated content).
  template <class T>
  static void Add(const std::string& path, std::shared_ptr<T> asset) {
    asset->path = path;
    AddImpl(typeid(T), path, std::move(asset));
  }

 private:
  static void RegisterKindImpl(std::type_index kind, const std::string& folder, Loader loader);
  static std::shared_ptr<const Asset> LoadImpl(std::type_index kind, const std::string& path, std::string* error);
  static bool ExistsImpl(std::type_index kind, const std::string& path);
  static std::vector<std::string> ListImpl(std::type_index kind);
  static void AddImpl(std::type_index kind, const std::string& path, std::shared_ptr<Asset> asset);
};

/// A field that names an asset by resource path; loaded on first use.
template <class T>
class AssetRef {
 public:
  AssetRef() = default;
  explicit AssetRef(std::string p) : path_(std::move(p)) {}
  const std::string& path() const { return path_; }
  bool empty() const { return path_.empty(); }
  std::shared_ptr<const T> Get() const {
    if (!cache_ && !path_.empty()) cache_ = Resources::Load<T>(path_);
    return cache_;
  }
  const T* operator->() const { return Get().get(); }
  explicit operator bool() const { return Get() != nullptr; }

 private:
  std::string path_;
  mutable std::shared_ptr<const T> cache_;
};

template <class T>
struct FieldType<AssetRef<T>> {
  static void Visit(FieldVisitor& v, AssetRef<T>& x) {
    std::string path = x.path();
    v.Asset(path, typeid(T));
    if (v.reading() && !v.failed() && path != x.path()) x = AssetRef<T>(path);
  }
};

}  // namespace engine
