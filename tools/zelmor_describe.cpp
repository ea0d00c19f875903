// zelmor-describe: the editor's window-less commands (--explain, --diff,
// --lint) as a program of their own, built without Qt.
#include "cli/companion.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return zelmor::cli::RunCompanion(args, std::cout, std::cerr);
}
