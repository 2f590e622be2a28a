// Templates built from inline JSON and added under a resource path, for the battle tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/JsonCodec.h"
#include "engine/assets/Template.h"

namespace battle_test {

inline void AddTemplate(const std::string& path, const std::string& json) {
  auto t = std::make_shared<engine::Template>();
  std::string error;
  ASSERT_TRUE(engine::ParseObjectDesc(engine::Json::parse(json), t->root, path, "", "", error)) << error;
  engine::Resources::Add<engine::Template>(path, t);
}

}  // namespace battle_test
