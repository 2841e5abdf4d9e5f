/*
 * Passes the command-line arguments, in the form the platform layer gives them, and the standard
 * streams to run_cli(), whose result becomes the exit status.
 */
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_app.h"
#include "platform/files.h"

int main(int argc, char** argv) {
    quarnelle::platform::prepare_standard_streams();
    const std::vector<std::string> args = quarnelle::platform::arguments(argc, argv);
    std::vector<const char*> pointers;
    pointers.reserve(args.size());
    // These pointers borrow from `args`, which must stay alive and unchanged until run_cli()
    // returns.
    for (const std::string& a : args) pointers.push_back(a.c_str());
    return quarnelle::run_cli(static_cast<int>(pointers.size()), pointers.data(), std::cout, std::cerr);
}
