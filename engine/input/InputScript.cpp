// Input scripts and their text format.
#include "engine/input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace engine {

void InputScript::Add(int64_t frame, InputEvent event) {
  // After every entry of the same frame, so a frame's events keep the order they were added.
  auto pos = std::upper_bound(entries_.begin(), entries_.end(), frame,
                              [](int64_t f, const Entry& e) { return f < e.frame; });
  entries_.insert(pos, Entry{frame, std::move(event)});
}

void InputScript::Click(int64_t frame, Vector2 position) {
  Add(frame, InputEvent::MouseDown(0, position));
  Add(frame + 1, InputEvent::MouseUp(0, position));
}

namespace {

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

template <class N>
bool Number(std::string_view s, N& out) {
  const char* end = s.data() + s.size();
  auto [ptr, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// Reads one line's words (after the frame) into an event; "" on success, else what is wrong.
std::string ReadEvent(const std::vector<std::string_view>& w, int64_t frame, InputScript& script) {
  auto need = [&](size_t n, const char* form) -> std::string {
    return w.size() == n ? "" : std::string("expected '<frame> ") + form + "'";
  };
  auto point = [&](size_t i, Vector2& p) { return Number(w[i], p.x) && Number(w[i + 1], p.y); };
  const std::string_view verb = w[1];
  if (verb == "mouse") {
    if (w.size() < 3) return "expected 'mouse down', 'mouse up' or 'mouse move'";
    Vector2 p;
    if (w[2] == "move") {
      if (auto e = need(5, "mouse move <x> <y>"); !e.empty()) return e;
      if (!point(3, p)) return "bad position";
      script.Add(frame, InputEvent::MouseMove(p));
      return "";
    }
    if (w[2] != "down" && w[2] != "up") return "unknown mouse action '" + std::string(w[2]) + "'";
    if (auto e = need(6, "mouse down|up <button> <x> <y>"); !e.empty()) return e;
    int button = 0;
    if (!Number(w[3], button) || button < 0 || button > 2) return "bad mouse button '" + std::string(w[3]) + "'";
    if (!point(4, p)) return "bad position";
    script.Add(frame, w[2] == "down" ? InputEvent::MouseDown(button, p) : InputEvent::MouseUp(button, p));
    return "";
  }
  if (verb == "click") {
    if (auto e = need(4, "click <x> <y>"); !e.empty()) return e;
    Vector2 p;
    if (!point(2, p)) return "bad position";
    script.Click(frame, p);
    return "";
  }
  if (verb == "key") {
    if (w.size() < 4 || (w[2] != "down" && w[2] != "up")) return "expected '<frame> key down|up <name>'";
    // Key names may hold spaces ("left shift").
    std::string name(w[3]);
    for (size_t i = 4; i < w.size(); ++i) name += " " + std::string(w[i]);
    script.Add(frame, w[2] == "down" ? InputEvent::KeyDown(name) : InputEvent::KeyUp(name));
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
    script.Add(frame, ev);
    return "";
  }
  if (verb == "wheel") {
    if (auto e = need(3, "wheel <dy>"); !e.empty()) return e;
    float dy = 0;
    if (!Number(w[2], dy)) return "bad wheel amount '" + std::string(w[2]) + "'";
    script.Add(frame, InputEvent::Wheel(dy));
    return "";
  }
  return "unknown event '" + std::string(verb) + "'";
}

}  // namespace

InputScript::ParseResult InputScript::Parse(std::string_view text) {
  ParseResult result;
  int lineNo = 0;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++lineNo;
    if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    const auto words = Split(line);
    if (words.empty()) continue;
    std::string error;
    int64_t frame = 0;
    if (!Number(words[0], frame) || frame < 0) error = "bad frame number '" + std::string(words[0]) + "'";
    else if (words.size() < 2) error = "missing event after the frame number";
    else error = ReadEvent(words, frame, result.script);
    if (!error.empty()) {
      result.line = lineNo;
      result.error = "line " + std::to_string(lineNo) + ": " + error;
      result.script = InputScript();
      return result;
    }
  }
  result.ok = true;
  return result;
}

InputScript::ParseResult InputScript::Load(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) {
    ParseResult r;
    r.error = file.string() + ": cannot be read";
    return r;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  ParseResult r = Parse(ss.str());
  if (!r.ok) r.error = file.string() + ": " + r.error;
  return r;
}

}  // namespace engine
