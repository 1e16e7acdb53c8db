#include "command_line.h"

#include <cstdio>
#include <cstring>

namespace command_line {

namespace {

// Options of Qt's own (QGuiApplication, QApplication, the xcb platform) the
// program lets through; single or double dash.
const char* const kQtWithValue[] = {"platform", "platformtheme", "display", "style",
                                    "stylesheet", "session", "qwindowgeometry", "qwindowtitle"};
const char* const kQtAlone[] = {"reverse"};

// The option's name without its one or two dashes, or nullptr for none.
const char* QtName(const char* pszArg)
{
    if (pszArg[0] != '-')
        return nullptr;
    return pszArg[1] == '-' ? pszArg + 2 : pszArg + 1;
}

} // namespace

Verdict Read(int argc, char** argv)
{
    Verdict oVerdict;
    auto wrong = [&oVerdict](std::string strError) {
        oVerdict.eKind = Verdict::Kind::Wrong;
        oVerdict.strError = std::move(strError);
        return oVerdict;
    };
    for (int i = 1; i < argc && argv[i]; ++i) {
        const std::string strArg = argv[i];
        if (strArg == "--help" || strArg == "-h") {
            oVerdict.eKind = Verdict::Kind::Help;
            return oVerdict;
        }
        if (strArg == "--version") {
            oVerdict.eKind = Verdict::Kind::Version;
            return oVerdict;
        }
        bool bKnown = false;
        for (const char* pszName : {"--data-dir", "--site"}) {
            const std::string strName = pszName;
            if (strArg == strName) {
                if (i + 1 >= argc || !argv[i + 1] || !*argv[i + 1])
                    return wrong("option '" + strName + "' needs a value");
                ++i;
                bKnown = true;
            } else if (strArg.compare(0, strName.size() + 1, strName + "=") == 0) {
                if (strArg.size() == strName.size() + 1)
                    return wrong("option '" + strName + "' needs a value");
                bKnown = true;
            }
        }
        if (bKnown)
            continue;
        const char* pszQt = QtName(argv[i]);
        if (pszQt && *pszQt) {
            for (const char* pszName : kQtWithValue) {
                if (std::strcmp(pszQt, pszName) == 0) {
                    if (i + 1 >= argc || !argv[i + 1])
                        return wrong("option '" + strArg + "' needs a value");
                    ++i;
                    bKnown = true;
                }
            }
            for (const char* pszName : kQtAlone)
                bKnown = bKnown || std::strcmp(pszQt, pszName) == 0;
        }
        if (bKnown)
            continue;
        if (!strArg.empty() && strArg[0] == '-')
            return wrong("unknown option '" + strArg + "'");
        return wrong("unexpected argument '" + strArg + "'");
    }
    return oVerdict;
}

std::string HelpText()
{
    return "Usage: wallclient [OPTION]...\n"
           "The operator's client of a video-wall surveillance installation.\n"
           "\n"
           "Options:\n"
           "  --data-dir FOLDER   keep the database, the settings, the logs, snapshots and\n"
           "                      recordings in FOLDER instead of the default data folder\n"
           "  --site FILE         seed a new data folder from the site file FILE instead of\n"
           "                      the demo installation\n"
           "  -h, --help          print this help and exit\n"
           "  --version           print the version and exit\n"
           "\n"
           "Qt's own options are taken too: -platform NAME, -platformtheme NAME,\n"
           "-display DISPLAY, -style STYLE, -stylesheet FILE, -session ID,\n"
           "-qwindowgeometry GEOMETRY, -qwindowtitle TITLE and -reverse.\n"
           "\n"
           "Environment: WALLCLIENT_DATA_DIR names the data folder when --data-dir is\n"
           "not given; the default is ~/.local/share/wallclient/.\n"
           "See wallclient(1).\n";
}

std::string VersionText()
{
    return "wallclient " WC_VERSION "\n"
           "Copyright (C) 2026 wallclient developers\n"
           "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

int Handle(int argc, char** argv)
{
    const Verdict oVerdict = Read(argc, argv);
    switch (oVerdict.eKind) {
    case Verdict::Kind::Run:
        return -1;
    case Verdict::Kind::Help:
    case Verdict::Kind::Version: {
        const std::string strText = oVerdict.eKind == Verdict::Kind::Help ? HelpText() : VersionText();
        const bool bWritten = std::fputs(strText.c_str(), stdout) >= 0;
        // A full or closed output is a failure, as for any Debian program.
        return std::fflush(stdout) == 0 && bWritten ? 0 : 1;
    }
    case Verdict::Kind::Wrong:
        std::fprintf(stderr, "wallclient: %s\nTry 'wallclient --help' for more information.\n",
                     oVerdict.strError.c_str());
        return 2;
    }
    return -1;
}

} // namespace command_line
