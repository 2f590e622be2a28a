// The JSON value type by name only, for headers that pass JSON around without reading it.
// Reading and writing it takes engine/core/JsonCodec.h, in .cpp files only.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>

namespace engine {

using Json = nlohmann::ordered_json;

/// A JSON value held by value (deep copies) where the JSON library itself must not be included.
class JsonBox {
 public:
  JsonBox();
  JsonBox(const Json& j);  // NOLINT: a box reads as the value it holds
  JsonBox(const JsonBox& other);
  JsonBox(JsonBox&&) noexcept;
  JsonBox& operator=(const JsonBox& other);
  JsonBox& operator=(JsonBox&&) noexcept;
  ~JsonBox();
  Json& operator*() { return *value_; }
  const Json& operator*() const { return *value_; }
  Json* operator->() { return value_.get(); }
  const Json* operator->() const { return value_.get(); }

 private:
  std::unique_ptr<Json> value_;
};

}  // namespace engine
