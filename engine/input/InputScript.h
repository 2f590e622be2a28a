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

  struct ParseResult;
  /// Reads the text format; on a bad line, fails naming the line (1-based).
  static ParseResult Parse(std::string_view text);
  /// As Parse, with the file name in the error.
  static ParseResult Load(const std::filesystem::path& file);

 private:
  std::vector<Entry> entries_;
};

struct InputScript::ParseResult {
  bool ok = false;
  InputScript script;
  int line = 0;       ///< the bad line, when !ok
  std::string error;  ///< "line 3: ..." when !ok
};

}  // namespace engine
