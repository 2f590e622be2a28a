// Input scripts and their text format.
#include "engine/input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <functional>
#include <system_error>

namespace engine {

// Builds a list of input events ordered by frame, either in code through Add and Click or from
// text through Parse and Load. Parse cuts the text into lines and Split cuts a line into words;
// ReadEvent turns those into events and hands them to a callback that appends them. Entries are
// sorted once after the last line. The first bad line stops the parse, and its number is reported
// with a fresh script in place of the partial one.
void InputScript::Add(int64_t frame, InputEvent event) {
  // After every entry of the same frame, so a frame's events keep the order they were added.
  auto pos = std::upper_bound(entries_.begin(), entries_.end(), frame,
                              [](int64_t f, const Entry& e) { return f < e.frame; });
  // With entries at frames 1, 3, 3 and 5, a new event for frame 3 goes just before the 5.
  entries_.insert(pos, Entry{frame, std::move(event)});
}

// The release comes one frame after the press, so the button reads as held in between instead of
// going down and up in a single frame.
void InputScript::Click(int64_t frame, Vector2 position) {
  Add(frame, InputEvent::MouseDown(0, position));
  Add(frame + 1, InputEvent::MouseUp(0, position));
}

namespace {

// The words are views into s, so its text must outlive them. Runs of separators give no empty
// words, and '\r' counts as one, so lines ending in CRLF read the same.
std::vector<std::string_view> Split(std::string_view s) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\r')) ++i;
    size_t j = i;
    while (j < s.size() && s[j] != ' ' && s[j] != '\t' && s[j] != '\r') ++j;
    if (j > i) out.push_back(s.substr(i, j - i));
    i = j;
  }
  return out;
}

// The whole word must be a number that fits N: "12" passes, while "12px" stops early at 'p' and
// fails. from_chars also refuses a leading '+'.
template <class N>
bool Number(std::string_view s, N& out) {
  const char* end = s.data() + s.size();
  auto [ptr, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// Reads one line's words (after the frame) into an event; "" on success, else what is wrong.
std::string ReadEvent(const std::vector<std::string_view>& w, int64_t frame,
                      const std::function<void(int64_t, InputEvent)>& add) {
  // n counts every word of the line, the frame included: "10 mouse move 5 6" has 5.
  auto need = [&](size_t n, const char* form) -> std::string {
    return w.size() == n ? "" : std::string("expected '<frame> ") + form + "'";
  };
  // Reads words i and i + 1 without a bounds check, so need() has to confirm the word count first.
  auto point = [&](size_t i, Vector2& p) { return Number(w[i], p.x) && Number(w[i + 1], p.y); };
  // Parse calls this only with at least two words, so w[1] exists.
  const std::string_view verb = w[1];
  if (verb == "mouse") {
    if (w.size() < 3) return "expected 'mouse down', 'mouse up' or 'mouse move'";
    Vector2 p;
    if (w[2] == "move") {
      if (auto e = need(5, "mouse move <x> <y>"); !e.empty()) return e;
      if (!point(3, p)) return "bad position";
      add(frame, InputEvent::MouseMove(p));
      return "";
    }
    if (w[2] != "down" && w[2] != "up") return "unknown mouse action '" + std::string(w[2]) + "'";
    if (auto e = need(6, "mouse down|up <button> <x> <y>"); !e.empty()) return e;
    int button = 0;
    if (!Number(w[3], button) || button < 0 || button > 2) return "bad mouse button '" + std::string(w[3]) + "'";
    if (!point(4, p)) return "bad position";
    add(frame, w[2] == "down" ? InputEvent::MouseDown(button, p) : InputEvent::MouseUp(button, p));
    return "";
  }
  if (verb == "click") {
    if (auto e = need(4, "click <x> <y>"); !e.empty()) return e;
    Vector2 p;
    if (!point(2, p)) return "bad position";
    add(frame, InputEvent::MouseDown(0, p));
    // "10 click 5 6" adds events for frames 10 and 11. A following line for frame 10 then lands
    // behind the release, which is one reason Parse sorts at the end.
    add(frame + 1, InputEvent::MouseUp(0, p));
    return "";
  }
  if (verb == "key") {
    if (w.size() < 4 || (w[2] != "down" && w[2] != "up")) return "expected '<frame> key down|up <name>'";
    // Key names may hold spaces ("left shift").
    std::string name(w[3]);
    // Words are joined by one space however far apart they stood, so the name comes out as "left
    // shift" for any spacing.
    for (size_t i = 4; i < w.size(); ++i) name += " " + std::string(w[i]);
    add(frame, w[2] == "down" ? InputEvent::KeyDown(name) : InputEvent::KeyUp(name));
    return "";
  }
  if (verb == "touch") {
    if (auto e = need(6, "touch <phase> <id> <x> <y>"); !e.empty()) return e;
    InputEvent ev;
    if (w[2] == "began") ev.kind = InputEvent::Kind::TouchBegan;
    else if (w[2] == "moved") ev.kind = InputEvent::Kind::TouchMoved;
    else if (w[2] == "stationary") ev.kind = InputEvent::Kind::TouchStationary;
    else if (w[2] == "ended") ev.kind = InputEvent::Kind::TouchEnded;
    else if (w[2] == "canceled") ev.kind = InputEvent::Kind::TouchCanceled;
    else return "unknown touch phase '" + std::string(w[2]) + "'";
    if (!Number(w[3], ev.id)) return "bad touch id '" + std::string(w[3]) + "'";
    if (!point(4, ev.position)) return "bad position";
    add(frame, ev);
    return "";
  }
  if (verb == "wheel") {
    if (auto e = need(3, "wheel <dy>"); !e.empty()) return e;
    float dy = 0;
    if (!Number(w[2], dy)) return "bad wheel amount '" + std::string(w[2]) + "'";
    add(frame, InputEvent::Wheel(dy));
    return "";
  }
  return "unknown event '" + std::string(verb) + "'";
}

}  // namespace

InputScript::ParseResult InputScript::Parse(std::string_view text) {
  ParseResult result;
  // Events from earlier lines are dropped, so a failed parse never hands back half a script.
  auto fail = [&](int lineNo, const std::string& error) {
    result.line = lineNo;
    result.error = "line " + std::to_string(lineNo) + ": " + error;
    result.script = InputScript();
    return result;
  };
  if (text.size() > kMaxBytes) {
    result.error = "larger than " + std::to_string(kMaxBytes) + " bytes";
    return result;
  }
  auto add = [&](int64_t frame, InputEvent event) { result.script.Append(frame, std::move(event)); };
  int lineNo = 0;
  size_t start = 0;
  // The <= lets a last line without a newline through and ends after it: for "a\nb", start goes 0,
  // 2, 4 and the loop stops at 4 > 3. Empty text is one blank line and parses successfully with no
  // events.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (++lineNo > kMaxLines) return fail(lineNo, "more than " + std::to_string(kMaxLines) + " lines");
    // Everything from '#' on is a comment. Lines left without words are skipped but still counted,
    // so error messages match the line numbers in an editor.
    if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    const auto words = Split(line);
    if (words.empty()) continue;
    std::string error;
    int64_t frame = 0;
    if (!Number(words[0], frame) || frame < 0 || frame > kMaxFrame)
      error = "bad frame number '" + std::string(words[0]) + "' (0 to " + std::to_string(kMaxFrame) + ")";
    else if (words.size() < 2) error = "missing event after the frame number";
    else error = ReadEvent(words, frame, add);
    if (!error.empty()) return fail(lineNo, error);
  }
  // One stable sort: events of a frame keep the order of their lines.
  std::stable_sort(result.script.entries_.begin(), result.script.entries_.end(),
                   [](const Entry& a, const Entry& b) { return a.frame < b.frame; });
  result.ok = true;
  return result;
}

InputScript::ParseResult InputScript::Load(const std::filesystem::path& file) {
  ParseResult r;
  std::error_code ec;
  // The error_code overloads report failure through ec instead of throwing. A missing file and a
  // directory both end here.
  if (!std::filesystem::is_regular_file(file, ec)) {
    r.error = file.string() + ": not a regular file";
    return r;
  }
  const auto size = std::filesystem::file_size(file, ec);
  // ec is tested first, as size holds no usable value after an error. The limit is checked before
  // the buffer is allocated, so file size cannot drive a huge allocation.
  if (ec || size > kMaxBytes) {
    r.error = file.string() + (ec ? ": cannot be read" : ": larger than " + std::to_string(kMaxBytes) + " bytes");
    return r;
  }
  std::ifstream in(file, std::ios::binary);
  std::string text(static_cast<size_t>(size), '\0');
  // Read no more than the size seen: a file that grows meanwhile is cut there, never read unbounded.
  if (!in || !in.read(text.data(), static_cast<std::streamsize>(size))) {
    r.error = file.string() + ": cannot be read";
    return r;
  }
  r = Parse(text);
  if (!r.ok) r.error = file.string() + ": " + r.error;
  return r;
}

}  // namespace engine
