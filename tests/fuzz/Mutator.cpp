/*
 * Turns a valid text into a slightly broken one, with every choice drawn from the Mutator's single
 * generator, so the order of the draws is part of what a seed reproduces. JSON is parsed, edited
 * one to three times at random nodes and written out again; text that does not parse gets byte
 * edits instead. Line-based text is split, edited by word or line, and joined. Both paths can end
 * in MutateBytes, so their results need not be well formed.
 */
#include "fuzz/Mutator.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <sstream>

namespace fuzz {
namespace {

using Json = nlohmann::json;

// Numbers that break arithmetic, ranges, counts and the field types they are read into.
Json InterestingNumber(Mutator& m) {
  // Many sit just past a type's limit: 4294967296 cut to 32 bits is 0, and 1e39 fits a double but
  // not a float.
  static const Json values[] = {
      0, -1, 1, 2, -2147483648LL, 2147483647, 2147483648LL, -2147483649LL, 4294967296LL,
      std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min(),
      std::numeric_limits<uint64_t>::max(), 0.5, -0.5, 1e-300, 1e39, -1e39, 1e308, -1e308, 1e9, 65536,
  };
  return values[m.Below(std::size(values))];
}

Json InterestingString(Mutator& m, const std::vector<std::string>& seen) {
  // Three times in four a string already in the tree is reused, which puts a real name or path in
  // a place where it may not belong.
  if (!seen.empty() && !m.OneIn(4)) return seen[m.Below(seen.size())];
  static const char* values[] = {"", "/", "..", "../../etc/passwd", "#ff00zz", "a/b/c", "\xff\xfe", "null"};
  if (m.OneIn(8)) return std::string(5000, 'x');
  return values[m.Below(std::size(values))];
}

// Every value of the tree, parents before children, and the strings it holds.
void Collect(Json& j, std::vector<Json*>& nodes, std::vector<std::string>& strings) {
  // The pointers lead into the live tree, and an edit can move or remove what they point at, so a
  // list serves for one edit only. Member names are not collected, only string values.
  nodes.push_back(&j);
  if (j.is_string()) strings.push_back(j.get<std::string>());
  if (j.is_structured())
    for (auto& child : j) Collect(child, nodes, strings);
}

// Most edits keep a value's kind, so that the mutant gets past the loader's type checks and into
// the game's own use of the value; the rest change its shape.
void MutateNode(Mutator& m, Json& node, const std::vector<std::string>& strings) {
  // Nulls, arrays and objects match none of the three kinds below, so they always go on to the
  // switch.
  if (!m.OneIn(3)) {
    if (node.is_number()) return void(node = m.OneIn(3) ? Json(node.get<double>() * -1) : InterestingNumber(m));
    if (node.is_string()) return void(node = InterestingString(m, strings));
    if (node.is_boolean()) return void(node = !node.get<bool>());
  }
  // Cases that do not fit the node, such as dropping from an empty array, leave it unchanged, so
  // an edit may do nothing.
  switch (m.Below(9)) {
    case 0:
    case 1:
      node = InterestingNumber(m);
      break;
    case 2:
      node = InterestingString(m, strings);
      break;
    case 3:  // drop a member or an element
      if (node.is_object() && !node.empty()) {
        auto it = node.begin();
        std::advance(it, static_cast<long>(m.Below(node.size())));
        node.erase(it);
      } else if (node.is_array() && !node.empty()) {
        node.erase(node.begin() + static_cast<long>(m.Below(node.size())));
      }
      break;
    case 4:  // repeat an element, sometimes many times
      if (node.is_array() && !node.empty()) {
        // Copied by value, because push_back may move the array's storage and a reference into it
        // would dangle.
        const Json copy = node[m.Below(node.size())];
        const size_t times = m.OneIn(4) ? 64 : 1;
        for (size_t i = 0; i < times; ++i) node.push_back(copy);
      }
      break;
    case 5:  // another type in the same place
    {
      static const Json shapes[] = {nullptr, true, Json::array(), Json::object(), Json::array({1, 2}), "x"};
      node = shapes[m.Below(std::size(shapes))];
      break;
    }
    case 6:  // one level deeper
      node = m.OneIn(2) ? Json::array({node}) : Json{{"value", node}};
      break;
    case 7:  // a member of another value's name
      if (node.is_object() && !strings.empty()) node[strings[m.Below(strings.size())]] = InterestingNumber(m);
      break;
    default:  // a number nudged off by one
      if (node.is_number_integer()) {
        const int64_t v = node.get<int64_t>();
        // The ends of the range stay as they are, since stepping past them would be signed
        // overflow.
        node = m.OneIn(2) ? (v == std::numeric_limits<int64_t>::max() ? v : v + 1)
                          : (v == std::numeric_limits<int64_t>::min() ? v : v - 1);
      }
      else if (node.is_number()) node = -node.get<double>();
      else node = InterestingNumber(m);
      break;
  }
}

}  // namespace

std::string Mutator::MutateJson(const std::string& text) {
  Json tree = Json::parse(text, nullptr, false);
  if (tree.is_discarded() || OneIn(16)) return MutateBytes(text);
  const size_t edits = 1 + Below(3);
  for (size_t e = 0; e < edits; ++e) {
    // Collected afresh for each edit because the one before may have changed the tree. The root is
    // always in the list, so there is a node to pick.
    std::vector<Json*> nodes;
    std::vector<std::string> strings;
    Collect(tree, nodes, strings);
    MutateNode(*this, *nodes[Below(nodes.size())], strings);
  }
  // By default dump throws on a string that is not valid UTF-8, and InterestingString can supply
  // one; the replace handler writes a substitute character instead.
  std::string out = tree.dump(OneIn(2) ? 2 : -1, ' ', false, Json::error_handler_t::replace);
  return OneIn(16) ? MutateBytes(std::move(out)) : out;
}

std::string Mutator::MutateLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // The edits index into lines, so it must hold at least one; the erase case below keeps the last
  // one for the same reason.
  if (lines.empty()) lines.push_back("");
  static const char* numbers[] = {"0", "-1", "9223372036854775807", "99999999999999999999", "1e308", "nan",
                                  "-0", "100000000", "4294967296", "0x10", ""};
  const size_t edits = 1 + Below(4);
  for (size_t e = 0; e < edits; ++e) {
    std::string& line = lines[Below(lines.size())];
    switch (Below(5)) {
      case 0: {  // swap one word for a number that breaks things
        std::vector<size_t> starts;
        for (size_t i = 0; i < line.size(); ++i)
          if (line[i] != ' ' && (i == 0 || line[i - 1] == ' ')) starts.push_back(i);
        if (starts.empty()) break;
        const size_t at = starts[Below(starts.size())];
        const size_t end = line.find(' ', at);
        // In "a 10 b" the word at 2 ends at 4, so two characters are replaced. The last word has
        // no space after it and is replaced to the end of the line.
        line.replace(at, end == std::string::npos ? std::string::npos : end - at, numbers[Below(std::size(numbers))]);
        break;
      }
      case 1:
        lines.insert(lines.begin() + static_cast<long>(Below(lines.size())), line);
        break;
      case 2:
        if (lines.size() > 1) lines.erase(lines.begin() + static_cast<long>(Below(lines.size())));
        break;
      case 3:
        std::swap(line, lines[Below(lines.size())]);
        break;
      default:
        line = MutateBytes(line);
        break;
    }
  }
  std::string out;
  for (const auto& line : lines) out += line + '\n';
  return out;
}

std::string Mutator::MutateBytes(std::string text) {
  static const char* tokens[] = {"{", "}", "[", "]", "\"", ",", ":", "\\", "\\u0000", "null", "-", "e999", "\n", "\t"};
  const size_t edits = 1 + Below(8);
  for (size_t e = 0; e < edits; ++e) {
    // The position may equal the size, which lets inserts append. Erase and substr accept that
    // position too, but the bit flip needs a real byte and checks for one.
    const size_t at = Below(text.size() + 1);
    switch (Below(4)) {
      case 0:
        if (at < text.size()) text[at] = static_cast<char>(text[at] ^ (1u << Below(8)));
        break;
      case 1:
        text.erase(at, Below(16));
        break;
      case 2:
        // substr returns a separate string, so the text can be inserted into itself; up to 31
        // bytes are repeated.
        text.insert(at, text.substr(at, Below(32)));
        break;
      default:
        text.insert(at, tokens[Below(std::size(tokens))]);
        break;
    }
  }
  return text;
}

}  // namespace fuzz
