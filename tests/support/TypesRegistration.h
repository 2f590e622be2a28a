// A test program names the register functions it needs with one static of this type:
//   static testing_support::TypesRegistration reg{engine::RegisterPhysicsTypes};
// They run once, after the core types, before the first test.
#pragma once

#include <initializer_list>
#include <vector>

namespace testing_support {

std::vector<void (*)()>& RegistrationHooks();

struct TypesRegistration {
  TypesRegistration(std::initializer_list<void (*)()> fns) {
    for (auto f : fns) RegistrationHooks().push_back(f);
  }
};

}  // namespace testing_support
