// The varndel command line.
#pragma once

namespace varndel {

int RunCli(int argc, char** argv);

}  // namespace varndel
