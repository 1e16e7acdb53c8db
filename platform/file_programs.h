#pragma once
// Whether the desktop has a program that opens a file: the desktop's opener
// (xdg-open) and a program registered for one of the file's types
// (mimeapps.list, mimeinfo.cache, the .desktop files). Without
// one the desktop's opener starts, fails on its own and tells nobody.

#include <QString>

#include <functional>

namespace FilePrograms {

bool HasProgramFor(const QString& strPath);

// Replaces the check (tests); an empty function restores it.
void SetCheck(std::function<bool(const QString&)> fn);

} // namespace FilePrograms
