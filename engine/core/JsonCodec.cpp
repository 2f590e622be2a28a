// The JSON field reader and writer.
#include "engine/core/JsonCodec.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

JsonBox::JsonBox() : value_(std::make_unique<Json>(Json::object())) {}
JsonBox::JsonBox(const Json& j) : value_(std::make_unique<Json>(j)) {}
// Copies are deep: each box owns its own Json.
JsonBox::JsonBox(const JsonBox& other) : value_(std::make_unique<Json>(*other.value_)) {}
// A moved-from box holds no Json, so it may only be destroyed or move-assigned; copying from it or
// to it would dereference null.
JsonBox::JsonBox(JsonBox&&) noexcept = default;
JsonBox& JsonBox::operator=(const JsonBox& other) {
  if (this != &other) *value_ = *other.value_;
  return *this;
}
JsonBox& JsonBox::operator=(JsonBox&&) noexcept = default;
JsonBox::~JsonBox() = default;

std::string JsonTypeName(const Json& j) {
  if (j.is_null()) return "null";
  if (j.is_boolean()) return "a boolean";
  // Whole numbers also pass is_number, so this test has to come first.
  if (j.is_number_integer()) return "a whole number";
  if (j.is_number()) return "a number";
  if (j.is_string()) return "the text \"" + j.get<std::string>() + "\"";
  if (j.is_array()) return "a list";
  return "an object";
}

// Gives the object's name, or for a component the name of the object it is on. A null pointer
// fails both casts and becomes JSON null.
Json ObjectRefName(const Object* object) {
  if (auto* go = dynamic_cast<const GameObject*>(object)) return go->name;
  if (auto* c = dynamic_cast<const Component*>(object)) return c->gameObject().name;
  return nullptr;
}

// The field's visitor drives the reader; on false, ctx.error holds the first failure.
bool ReadField(const FieldInfo& field, Component& c, const Json& j, FieldContext& ctx) {
  JsonFieldReader r(j, ctx);
  field.visit(c, r);
  return !r.failed();
}

Json WriteField(const FieldInfo& field, const Component& c) {
  JsonFieldWriter w;
  field.visit(const_cast<Component&>(c), w);  // a writer only reads
  return w.Take();
}

// ---- reader ------------------------------------------------------------------------------------

JsonFieldReader::JsonFieldReader(const Json& j, FieldContext& ctx) : cur_(&j), ctx_(ctx) {}

// Only the first failure is kept, and it turns the later reads into no-ops. The open frames give
// the place: member "items", element 2, member "width" yields "items: [2] width: " before the
// message. Frames not inside an entry add nothing.
void JsonFieldReader::Fail(const std::string& message) {
  if (failed_) return;
  failed_ = true;
  std::string where;
  for (const Frame& f : frames_) {
    if (!f.inside) continue;
    where += f.list ? "[" + std::to_string(f.index) + "] " : f.member + ": ";
  }
  ctx_.error = where + message;
}

void JsonFieldReader::Bool(bool& v) {
  if (failed_) return;
  const Json& j = *cur_;
  // Whole numbers count as flags, 0 being false and anything else true; a float such as 1.0 is
  // refused.
  if (j.is_boolean()) v = j.get<bool>();
  else if (j.is_number_integer()) v = j.get<int64_t>() != 0;
  else Fail("expected a boolean, got " + JsonTypeName(j));
}

namespace {

// The JSON number as a whole number that int64 holds (2.0 counts, 2.5 and 2^63 do not).
std::optional<int64_t> WholeNumber(const Json& j) {
  // Unsigned values also pass is_number_integer, where reading 2^63 as int64 would wrap to a
  // negative number, so they are checked here first.
  if (j.is_number_unsigned()) {
    const uint64_t u = j.get<uint64_t>();
    if (u <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return static_cast<int64_t>(u);
    return std::nullopt;
  }
  if (j.is_number_integer()) return j.get<int64_t>();
  if (j.is_number_float()) {
    const double d = j.get<double>();
    // Both bounds are exact as doubles, while the largest int64 is not, hence the strict upper
    // test. It also keeps the cast in range, and NaN fails every comparison.
    if (d >= -0x1p63 && d < 0x1p63 && d == std::floor(d)) return static_cast<int64_t>(d);
  }
  return std::nullopt;
}

std::string NumberText(const Json& j) { return j.dump(); }

// Why a JSON value is no number a float holds, or "" when it is one.
std::string NotAFloat(const Json& j) {
  if (!j.is_number()) return "expected a number, got " + JsonTypeName(j);
  const double d = j.get<double>();
  // Checked as a double before narrowing: 1e39 is finite here but beyond the largest float, about
  // 3.4e38.
  if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
    return NumberText(j) + " is too large for the field";
  return "";
}

}  // namespace

void JsonFieldReader::Int64(int64_t& v) {
  if (failed_) return;
  const Json& j = *cur_;
  if (const auto whole = WholeNumber(j)) {
    v = *whole;
    return;
  }
  // Only picks the message: 1e30 is whole but too large, whereas 2.5 is not whole and falls
  // through to the next one.
  if (j.is_number() && (j.is_number_unsigned() || std::floor(j.get<double>()) == j.get<double>()))
    return Fail(NumberText(j) + " is too large for the field");
  Fail("expected a whole number, got " + JsonTypeName(j));
}

void JsonFieldReader::Int(int32_t& v) {
  int64_t i = v;
  Int64(i);
  if (failed_) return;
  // 3000000000 fits int64 but not int32, so it fails here and v keeps its old value.
  if (!std::in_range<int32_t>(i)) return Fail(std::to_string(i) + " is too large for the field");
  v = static_cast<int32_t>(i);
}

void JsonFieldReader::Double(double& v) {
  if (failed_) return;
  if (!cur_->is_number()) return Fail("expected a number, got " + JsonTypeName(*cur_));
  const double d = cur_->get<double>();
  if (!std::isfinite(d)) return Fail(NumberText(*cur_) + " is too large for the field");
  v = d;
}

void JsonFieldReader::Float(float& v) {
  if (failed_) return;
  if (const std::string why = NotAFloat(*cur_); !why.empty()) return Fail(why);
  v = cur_->get<float>();
}

// Null reads as an empty text, not as an error.
void JsonFieldReader::String(std::string& v) {
  if (failed_) return;
  if (cur_->is_string()) v = cur_->get<std::string>();
  else if (cur_->is_null()) v.clear();
  else Fail("expected a text, got " + JsonTypeName(*cur_));
}

void JsonFieldReader::Enum(int64_t& v, const std::vector<std::string>& names) {
  if (failed_) return;
  const Json& j = *cur_;
  if (j.is_number()) {
    const auto whole = WholeNumber(j);
    // Values are named by their number, so a named enumeration has no value past its names.
    const int64_t end = names.empty() ? std::numeric_limits<int32_t>::max() : static_cast<int64_t>(names.size()) - 1;
    // With three names the allowed range is 0 to 2; without names it is all of int32.
    const int64_t start = names.empty() ? std::numeric_limits<int32_t>::min() : 0;
    if (!whole || *whole < start || *whole > end) return Fail(NumberText(j) + " is not one of the field's values");
    v = *whole;
    return;
  }
  if (j.is_string() && !names.empty()) {
    const auto s = j.get<std::string>();
    for (size_t i = 0; i < names.size(); ++i)
      if (names[i] == s) {
        // The position in names is the value, so names must be listed in the order of their
        // numbers, from 0. Matching is case-sensitive.
        v = static_cast<int64_t>(i);
        return;
      }
    return Fail("unknown value '" + s + "'");
  }
  Fail("expected an enumeration value, got " + JsonTypeName(j));
}

// Accepts minCount to count numbers and leaves the entries of `out` past the list's end untouched.
// A failure midway leaves the earlier ones written, so callers pass a local array and copy it only
// on true.
bool JsonFieldReader::Floats(float* out, int count, int minCount) {
  if (failed_) return false;
  const Json& j = *cur_;
  if (!j.is_array() || static_cast<int>(j.size()) < minCount || static_cast<int>(j.size()) > count) {
    Fail("expected a list of " + std::to_string(count) + " numbers, got " + JsonTypeName(j));
    return false;
  }
  for (size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) {
      Fail("expected numbers in the list");
      return false;
    }
    if (const std::string why = NotAFloat(j[i]); !why.empty()) {
      Fail(why);
      return false;
    }
    out[i] = j[i].get<float>();
  }
  return true;
}

void JsonFieldReader::Vec2(Vector2& v) {
  float f[2];
  if (Floats(f, 2, 2)) v = {f[0], f[1]};
}

void JsonFieldReader::Vec3(Vector3& v) {
  float f[3];
  if (Floats(f, 3, 3)) v = {f[0], f[1], f[2]};
}

void JsonFieldReader::Colour(Color& v) {
  if (failed_) return;
  if (cur_->is_string()) {
    const std::string s = cur_->get<std::string>();
    if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
      char* end = nullptr;
      const unsigned long bits = std::strtoul(s.c_str() + 1, &end, 16);
      if (end && *end == '\0') {
        const bool alpha = s.size() == 9;
        // "#ff800040" gives bits 0xff800040; dropping the low byte leaves rgb 0xff8000, so r is 1,
        // g is 128/255, b is 0 and a is 64/255. Seven characters hold no alpha byte, and alpha
        // becomes 1.
        const unsigned long rgb = alpha ? bits >> 8 : bits;
        v.r = static_cast<float>((rgb >> 16) & 0xff) / 255.f;
        v.g = static_cast<float>((rgb >> 8) & 0xff) / 255.f;
        v.b = static_cast<float>(rgb & 0xff) / 255.f;
        v.a = alpha ? static_cast<float>(bits & 0xff) / 255.f : 1.f;
        return;
      }
    }
    return Fail("expected a colour like #rrggbb, got \"" + s + "\"");
  }
  // The preset alpha of 1 survives when the list has only three numbers.
  float c[4] = {1, 1, 1, 1};
  if (Floats(c, 4, 3)) v = {c[0], c[1], c[2], c[3]};
}

void JsonFieldReader::Rotation(Quaternion& v) {
  float e[3];
  // JSON holds three Euler angles in x, y, z order, the form JsonFieldWriter::Rotation writes, not
  // the quaternion's components.
  if (Floats(e, 3, 3)) v = math::Euler(Vector3(e[0], e[1], e[2]));
}

// The JSON kind decides which type the message holds: 3 becomes an int, 3.0 a float and true a
// bool, with no conversion between them.
void JsonFieldReader::Message(MessageArg& v) {
  if (failed_) return;
  const Json& j = *cur_;
  if (j.is_boolean()) v = j.get<bool>();
  else if (j.is_number_integer()) {
    const auto whole = WholeNumber(j);
    if (!whole || !std::in_range<int>(*whole)) return Fail(NumberText(j) + " is too large for a message");
    v = static_cast<int>(*whole);
  } else if (j.is_number()) {
    if (const std::string why = NotAFloat(j); !why.empty()) return Fail(why);
    v = j.get<float>();
  }
  else if (j.is_string()) v = j.get<std::string>();
  else Fail("expected a number, flag or text, got " + JsonTypeName(j));
}

void JsonFieldReader::Handle(RefSlot& ref) {
  if (failed_) return;
  // Cleared first, so null leaves the reference empty and a path leaves it empty until the context
  // binds it.
  ref.Set(nullptr);
  const Json& j = *cur_;
  if (j.is_null()) return;
  if (!j.is_string()) return Fail("expected an object path, got " + JsonTypeName(j));
  // A context without deferRef still accepts null, which returned above.
  if (!ctx_.deferRef) return Fail("object paths are not allowed here");
  ctx_.deferRef(j.get<std::string>(), ref.componentType(), ref.Binder(), ref.need());
}

void JsonFieldReader::Asset(std::string& path, std::type_index kind) {
  if (failed_) return;
  const Json& j = *cur_;
  // Clearing the path skips the existence check.
  if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) return path.clear();
  if (!j.is_string()) return Fail("expected a resource path, got " + JsonTypeName(j));
  const std::string p = j.get<std::string>();
  // Without an assetExists callback any path is accepted; a refused one leaves the old path in
  // place.
  if (ctx_.assetExists && !ctx_.assetExists(kind, p)) return Fail("no asset at '" + p + "'");
  path = p;
}

size_t JsonFieldReader::BeginList(size_t size, bool fixed) {
  // Pushed even after a failure, because EndList pops a frame regardless.
  frames_.push_back({cur_, true, {}, 0, false, {}});
  if (failed_) return 0;
  const Json& j = *cur_;
  if (fixed) {
    // A fixed list needs exactly `size` entries, and null is refused; for a growing list null
    // means empty.
    if (!j.is_array() || j.size() != size) Fail("expected a list of " + std::to_string(size));
    return failed_ ? 0 : size;
  }
  if (j.is_null()) return 0;
  if (!j.is_array()) {
    Fail("expected a list, got " + JsonTypeName(j));
    return 0;
  }
  return j.size();
}

void JsonFieldReader::Element(size_t index) {
  Frame& f = frames_.back();
  f.index = index;
  f.inside = true;
  // Indexes the list kept in the frame, since cur_ still points at the previous element. After a
  // failure the node may not be a list at all, so cur_ stays put.
  if (!failed_) cur_ = &(*f.node)[index];
}

void JsonFieldReader::EndList() {
  cur_ = frames_.back().node;
  frames_.pop_back();
}

void JsonFieldReader::BeginStruct() {
  frames_.push_back({cur_, false, {}, 0, false, {}});
  if (failed_) return;
  // Null counts as an object without members: Member then returns false for each name and the
  // fields keep their values.
  if (!cur_->is_object() && !cur_->is_null()) Fail("expected an object, got " + JsonTypeName(*cur_));
}

bool JsonFieldReader::Member(const char* name, bool) {
  if (failed_) return false;
  Frame& f = frames_.back();
  // Cleared before the lookup, so an absent member does not leave the previous one's name in a
  // later error.
  f.inside = false;
  if (!f.node->is_object()) return false;
  auto it = f.node->find(name);
  if (it == f.node->end()) return false;
  f.member = name;
  f.inside = true;
  // EndStruct compares the object's keys with this list, so a member that is never asked for is
  // reported as unknown.
  f.seen.emplace_back(name);
  cur_ = &*it;
  return true;
}

void JsonFieldReader::EndStruct() {
  Frame& f = frames_.back();
  f.inside = false;
  cur_ = f.node;
  // Skipped after a failure, when Member stops recording names and known fields would look
  // unknown.
  if (!failed_ && f.node->is_object())
    for (auto it = f.node->begin(); it != f.node->end(); ++it) {
      bool known = false;
      for (const auto& s : f.seen) known = known || s == it.key();
      if (!known) {
        Fail("unknown field '" + it.key() + "'");
        break;
      }
    }
  // Popped only after Fail, which walks the enclosing frames to build the place.
  frames_.pop_back();
}

// ---- writer ------------------------------------------------------------------------------------

Json* JsonFieldWriter::Put(Json value) {
  // With no container open the value is the whole result; otherwise it is appended to the open
  // list or stored under the open object's current member.
  if (stack_.empty()) {
    root_ = std::move(value);
    return &root_;
  }
  Json& top = *stack_.back();
  if (top.is_array()) {
    top.push_back(std::move(value));
    // This address holds only until the list grows again, so a nested container must be closed
    // before the next element is put.
    return &top.back();
  }
  // member_ is used up here, before a nested struct's own Member calls overwrite it.
  Json& slot = top[member_];
  slot = std::move(value);
  return &slot;
}

void JsonFieldWriter::Enum(int64_t& v, const std::vector<std::string>& names) {
  // A value without a name, such as -1, or 3 among three names, is written as its number.
  if (v >= 0 && static_cast<size_t>(v) < names.size()) Put(names[static_cast<size_t>(v)]);
  else Put(v);
}

void JsonFieldWriter::Rotation(Quaternion& v) {
  const Vector3 e = math::ToEuler(v);
  Put(Json::array({e.x, e.y, e.z}));
}

void JsonFieldWriter::Message(MessageArg& v) {
  if (auto* i = std::get_if<int>(&v)) Put(*i);
  else if (auto* f = std::get_if<float>(&v)) Put(*f);
  else if (auto* b = std::get_if<bool>(&v)) Put(*b);
  else if (auto* s = std::get_if<std::string>(&v)) Put(*s);
  else Put(nullptr);
}

size_t JsonFieldWriter::BeginList(size_t size, bool) {
  // Put runs before the push, so the new list lands in the enclosing container and then becomes
  // the open one.
  stack_.push_back(Put(Json::array()));
  return size;
}

void JsonFieldWriter::BeginStruct() { stack_.push_back(Put(Json::object())); }

bool JsonFieldWriter::Member(const char* name, bool present) {
  // An absent member leaves no key in the object, which the reader's Member answers with false.
  if (present) member_ = name;
  return present;
}

}  // namespace engine
