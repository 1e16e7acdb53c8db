// The main() of a test bundle: "bundle <case> [Qt Test options]" runs one
// registered case as if it were an executable of its own (its argv[0] names
// the case, so the application name is the case's); "bundle --list" lists
// the cases. The case runs with TMPDIR on a folder of its own below the one
// given (and, when none is set, XDG_RUNTIME_DIR beside it, where Qt would
// otherwise make "runtime-<user>" in TMPDIR), and fails when it leaves
// anything in its TMPDIR; both go anyway.

#include "test_registry.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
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

// The case's folder; TMPDIR is its "tmp".
std::string& CaseDir()
{
    static std::string s_str;
    return s_str;
}

int RemoveEntry(const char* pszPath, const struct stat*, int, struct FTW*)
{
    return std::remove(pszPath);
}

// Runs at exit, after the statics the case made (the atexit call comes
// first): what they write when destroyed counts too. Plain C and POSIX, as
// Qt's own statics may be gone.
void CheckCaseTmp()
{
    const std::string strDir = CaseDir() + "/tmp";
    std::vector<std::string> lstLeft;
    if (DIR* pDir = ::opendir(strDir.c_str())) {
        while (const dirent* pEntry = ::readdir(pDir)) {
            if (std::strcmp(pEntry->d_name, ".") != 0 && std::strcmp(pEntry->d_name, "..") != 0)
                lstLeft.emplace_back(pEntry->d_name);
        }
        ::closedir(pDir);
    }
    ::nftw(CaseDir().c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
    if (lstLeft.empty())
        return;
    std::sort(lstLeft.begin(), lstLeft.end());
    std::fflush(nullptr);
    std::fprintf(stderr, "test bundle: the case left in its temporary folder:");
    for (const std::string& strName : lstLeft)
        std::fprintf(stderr, " %s", strName.c_str());
    std::fprintf(stderr, "\n");
    std::fflush(stderr);
    std::_Exit(1);
}

// Makes the case's folder below TMPDIR and points TMPDIR (and an unset
// XDG_RUNTIME_DIR) into it; false when it cannot be made.
bool OwnTmp(const std::string& strCase)
{
    const char* pszBase = std::getenv("TMPDIR");
    std::string strDir = std::string(pszBase && *pszBase ? pszBase : "/tmp") + "/" + strCase + ".case-XXXXXX";
    if (!::mkdtemp(&strDir[0]))
        return false;
    CaseDir() = strDir;
    if (std::atexit(CheckCaseTmp) != 0 || ::mkdir((strDir + "/tmp").c_str(), 0700) != 0)
        return false;
    ::setenv("TMPDIR", (strDir + "/tmp").c_str(), 1);
    const char* pszRuntime = std::getenv("XDG_RUNTIME_DIR");
    if (!pszRuntime || !*pszRuntime) {
        if (::mkdir((strDir + "/run").c_str(), 0700) != 0)
            return false;
        ::setenv("XDG_RUNTIME_DIR", (strDir + "/run").c_str(), 1);
    }
    return true;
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

    if (!wc_test::OwnTmp(it->first)) {
        std::fprintf(stderr, "test bundle %s: no temporary folder for %s\n", argv[0], argv[1]);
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
