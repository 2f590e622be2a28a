/*
 * Feeds one text to the engine's own template, scene or input script loader and returns an empty
 * string, or a sentence saying what went wrong. FuzzAssets builds a temporary asset root out of
 * links to the shipped assets, plus two real case files. Each template or scene run rewrites its
 * file, clears the resource cache, loads by name and steps a fresh world. A refusal counts as
 * correct only if it names the asset. Input scripts are parsed from memory and need no root.
 */
#include "fuzz/FuzzTargets.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

#include "engine/assets/Resources.h"
#include "engine/assets/SceneManager.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputScript.h"

namespace fuzz {
namespace fs = std::filesystem;

namespace {

constexpr int kFramesPlayed = 20;  // past the short delays a component starts with

// Links every entry of `from` into `to`, which becomes a real folder the fuzzer can add files to.
void Mirror(const fs::path& from, const fs::path& to) {
  fs::create_directories(to);
  for (const auto& entry : fs::directory_iterator(from)) fs::create_directory_symlink(entry.path(), to / entry.path().filename());
}

}  // namespace

FuzzAssets::FuzzAssets()
    : root_(fs::temp_directory_path() / ("varndel-fuzz-" + std::to_string(getpid()))) {
  const fs::path shipped = VARNDEL_ASSET_DIR;
  // Creating a link fails if the name is already there, so anything left by an earlier process
  // with the same id has to go first.
  fs::remove_all(root_);
  fs::create_directories(root_);
  for (const auto& entry : fs::directory_iterator(shipped)) {
    const auto name = entry.path().filename();
    if (name == "templates" || name == "scenes") Mirror(entry.path(), root_ / name);
    else fs::create_directory_symlink(entry.path(), root_ / name);
  }
  fs::create_directories(root_ / "templates" / "Fuzz");
  template_ = std::make_unique<RewrittenFile>(root_ / "templates" / "Fuzz" / "Case.json");
  scene_ = std::make_unique<RewrittenFile>(root_ / "scenes" / "FuzzCase.json");
  engine::Resources::SetRoot(root_);
}

RewrittenFile::RewrittenFile(fs::path file) : file_(std::move(file)) {
  // A failed open is not reported here: fd_ stays negative and the first Put throws.
  fd_ = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
}

RewrittenFile::~RewrittenFile() {
  if (fd_ >= 0) ::close(fd_);
}

void RewrittenFile::Put(std::string_view text) {
  // Writing comes before cutting, so 10 bytes put over 25 replace the first 10 and then drop the
  // other 15. A short write counts as a failure.
  if (fd_ < 0 || ::pwrite(fd_, text.data(), text.size(), 0) != static_cast<ssize_t>(text.size()) ||
      ::ftruncate(fd_, static_cast<off_t>(text.size())) != 0)
    throw std::runtime_error("cannot write " + file_.string());
}

FuzzAssets::~FuzzAssets() {
  // The files are closed before their folder is removed, and the cache is cleared so that nothing
  // loaded from this root outlives it. The error code overload keeps remove_all from throwing out
  // of a destructor.
  template_.reset();
  scene_.reset();
  engine::Resources::SetRoot(VARNDEL_ASSET_DIR);
  engine::Resources::ClearCache();
  std::error_code ignored;
  fs::remove_all(root_, ignored);
}

std::string FuzzAssets::Template(std::string_view text) {
  template_->Put(text);
  // Every case has the same asset name, so without this the loader could answer from the previous
  // case.
  engine::Resources::ClearCache();
  engine::LogCapture quiet;
  engine::World world(7);
  std::string error;
  auto loaded = engine::Resources::TryLoad<engine::Template>("Fuzz/Case", error);
  if (!loaded) return error.find("Fuzz/Case") == std::string::npos ? "refused without naming the file: '" + error + "'" : "";
  engine::Instantiate(*loaded);
  for (int i = 0; i < kFramesPlayed; ++i) world.Step();
  return "";
}

std::string FuzzAssets::Scene(std::string_view text) {
  scene_->Put(text);
  engine::Resources::ClearCache();
  engine::LogCapture quiet;
  engine::World world(7);
  auto& scenes = world.Module<engine::SceneManager>();
  if (!scenes.LoadNow("FuzzCase")) {
    // LoadNow gives only success or failure, so the reason is looked for in the captured log.
    return quiet.Contains("FuzzCase") ? "" : "refused without naming the file";
  }
  for (int i = 0; i < kFramesPlayed; ++i) world.Step();
  return "";
}

std::string InputScript(std::string_view text) {
  const auto parsed = engine::InputScript::Parse(text);
  if (parsed.ok) {
    // A last frame of exactly kMaxFrame + 1 is still accepted.
    if (parsed.script.LastFrame() > engine::InputScript::kMaxFrame + 1) return "a frame beyond the limit was taken";
    return "";
  }
  return parsed.error.empty() ? "refused without a reason" : "";
}

std::vector<fs::path> ShippedFiles(const std::string& folder, const std::string& extension) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(VARNDEL_ASSET_DIR) / folder))
    if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
  // Directory order is unspecified; sorting lets the same seed pick the same files on each run.
  std::sort(files.begin(), files.end());
  return files;
}

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace fuzz
