// What the fuzzers feed: one text in the place of a template, a scene or an input script, loaded
// the way the game loads it. Templates and scenes go into a private asset root that mirrors the
// shipped assets, so a mutant may name any shipped template, material or sound.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

/// A file rewritten in place many times a second: written over and cut to length, never emptied
/// first, which some file systems answer by flushing to disk on every close.
class RewrittenFile {
 public:
  explicit RewrittenFile(std::filesystem::path file);
  ~RewrittenFile();
  RewrittenFile(const RewrittenFile&) = delete;
  RewrittenFile& operator=(const RewrittenFile&) = delete;
  void Put(std::string_view text);
  const std::filesystem::path& path() const { return file_; }

 private:
  std::filesystem::path file_;
  int fd_ = -1;
};

class FuzzAssets {
 public:
  /// Makes the private root beside the system's temporary folder and points the loader at it.
  FuzzAssets();
  /// Points the loader back at the shipped assets and removes the private root.
  ~FuzzAssets();
  FuzzAssets(const FuzzAssets&) = delete;
  FuzzAssets& operator=(const FuzzAssets&) = delete;

  /// The text as the template "Fuzz/Case": loaded, then placed in a fresh world for a few frames.
  /// Returns "" when it went as it should (loaded, or refused with an error), else what went wrong.
  std::string Template(std::string_view text);
  /// The text as the scene "FuzzCase": loaded in a fresh world, then a few frames played.
  std::string Scene(std::string_view text);
  /// Where the mirror lies: a file put under it is an asset like the shipped ones.
  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
  std::unique_ptr<RewrittenFile> template_, scene_;
};

/// The text as an input script. Returns "" when it was read or refused with a line's error.
std::string InputScript(std::string_view text);

/// The shipped files a fuzzer starts from, sorted: templates, scenes and input scripts.
std::vector<std::filesystem::path> ShippedFiles(const std::string& folder, const std::string& extension);
std::string ReadFile(const std::filesystem::path& file);

}  // namespace fuzz
