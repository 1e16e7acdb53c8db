// The main() of a test bundle: "bundle <case> [Qt Test options]" runs one
// registered case as if it were an executable of its own (its argv[0] names
// the case, so the application name is the case's); "bundle --list" lists
// the cases.

#include "test_registry.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <map>
#include <string>
#include <vector>

namespace wc_test {

namespace {

std::map<std::string, MainFn>& Cases()
{
    static std::map<std::string, MainFn> cases;
    return cases;
}

} // namespace

Registrar::Registrar(const char* pszSourceFile, MainFn fn)
{
    std::string strName(pszSourceFile);
    const auto nSlash = strName.find_last_of("/\\");
    if (nSlash != std::string::npos)
        strName.erase(0, nSlash + 1);
    const auto nDot = strName.rfind('.');
    if (nDot != std::string::npos)
        strName.erase(nDot);
    if (!Cases().emplace(strName, fn).second) {
        std::fprintf(stderr, "test bundle: two cases named %s\n", strName.c_str());
        std::abort();
    }
}

} // namespace wc_test

int main(int argc, char* argv[])
{
    // The web views of the cases share their OpenGL contexts (set before any
    // application object).
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Pages holding a web view (the e-map page) start the engine headless.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && !qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (!qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --disable-background-networking --disable-component-update");
    const auto& cases = wc_test::Cases();
    const bool bList = argc >= 2 && std::strcmp(argv[1], "--list") == 0;
    if (argc < 2 || bList || argv[1][0] == '-') {
        if (!bList)
            std::fprintf(stderr, "usage: %s <case> [Qt Test options] | --list\n", argv[0]);
        for (const auto& entry : cases)
            std::printf("%s\n", entry.first.c_str());
        return bList ? 0 : 2;
    }
    const auto it = cases.find(argv[1]);
    if (it == cases.end()) {
        std::fprintf(stderr, "test bundle %s: no case named %s (--list shows them)\n", argv[0], argv[1]);
        return 2;
    }

    // The case runs with its own name in argv[0], in the bundle's folder.
    std::string strSelf(argv[0]);
    const auto nSlash = strSelf.find_last_of('/');
    std::string strArg0 = (nSlash == std::string::npos ? std::string() : strSelf.substr(0, nSlash + 1)) + it->first;
    std::vector<char*> args;
    args.push_back(&strArg0[0]);
    for (int i = 2; i < argc; ++i)
        args.push_back(argv[i]);
    args.push_back(nullptr);
    return it->second(argc - 1, args.data());
}
