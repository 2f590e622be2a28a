#include "app/Cli.h"

#include <cstdio>

namespace varndel {

int RunCli(int, char**) {
  std::puts("varndel");
  return 0;
}

}  // namespace varndel
