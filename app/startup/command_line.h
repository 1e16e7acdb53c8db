#pragma once
// The program's command line, read before anything starts: --help and
// --version print and end, a wrong command line is refused on stderr. The
// options are those of the manual page (resources/linux/wallclient.1).

#include <string>

namespace command_line {

struct Verdict
{
    enum class Kind
    {
        Run,     // start the program
        Help,    // print HelpText(), end with 0
        Version, // print VersionText(), end with 0
        Wrong    // print strError and a hint on stderr, end with 2
    };
    Kind eKind = Kind::Run;
    std::string strError;
};

// Reads argv[1..argc-1] in order: the first --help, --version or fault
// decides.
Verdict Read(int argc, char** argv);

std::string HelpText();
std::string VersionText();

// Prints what the verdict asks for; answers the exit code, or -1 to run.
int Handle(int argc, char** argv);

} // namespace command_line
