// A list of input events by frame, built in code or read from a text file, that the input module
// plays back. Frame numbers count from 0, the first frame stepped after the script is played.
//
// Text format, one event a line; blank lines and anything after '#' are ignored:
//   <frame> mouse down <button> <x> <y>      button 0 left, 1 right, 2 middle; x, y in pixels
//   <frame> mouse up <button> <x> <y>        from the bottom-left of the screen
//   <frame> mouse move <x> <y>
//   <frame> click <x> <y>                    button 0 down on <frame>, up on the frame after
//   <frame> key down <name>                  names as Input::GetKey takes them ("space", "left shift")
//   <frame> key up <name>
//   <frame> touch began <id> <x> <y>         also: moved, stationary, ended, canceled
//   <frame> wheel <dy>                       notches, positive away from the user
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

class InputScript {
 public:
  struct Entry {
    int64_t frame = 0;
    InputEvent event;
  };

  void Add(int64_t frame, InputEvent event);
  /// Button 0 down on `frame` and up on `frame + 1`, at the same point.
  void Click(int64_t frame, Vector2 position);
  /// In frame order; events of one frame in the order they were added.
  const std::vector<Entry>& entries() const { return entries_; }
  bool empty() const { return entries_.empty(); }

  /// Limits of the text format: a script is a few thousand lines of play, so anything far larger is
  /// a mistake (or not a script at all) and is refused before it is read whole.
  static constexpr size_t kMaxBytes = 8 * 1024 * 1024;
  static constexpr int kMaxLines = 200000;
  static constexpr int64_t kMaxFrame = 100000000;  ///< about 19 days of frames at 60 a second

  struct ParseResult;
  /// Reads the text format; on a bad line, fails naming the line (1-based). Sorts once at the end.
  static ParseResult Parse(std::string_view text);
  /// As Parse, with the file name in the error. The file must be a regular file of at most
  /// kMaxBytes.
  static ParseResult Load(const std::filesystem::path& file);
  /// The last frame any event falls on (a click's release included); -1 when empty.
  int64_t LastFrame() const { return entries_.empty() ? -1 : entries_.back().frame; }

 private:
  // Appends without keeping the order; the parser sorts once when it is done.
  void Append(int64_t frame, InputEvent event) { entries_.push_back(Entry{frame, std::move(event)}); }

  std::vector<Entry> entries_;
};

struct InputScript::ParseResult {
  bool ok = false;
  InputScript script;
  int line = 0;       ///< the bad line, when !ok
  std::string error;  ///< "line 3: ..." when !ok
};

}  // namespace engine
