#pragma once
// Folders and files of the data path that only the user may read: the
// database (hashes, sealed secrets, the operation log), its -wal/-shm/
// -journal files, the secret key and the logs.

#include <QString>

namespace SvcPrivateFiles {

// Makes a missing folder with 0700 (missing parents as the system makes
// them); an existing folder is left as it is. False when it is no folder.
bool MakeFolder(const QString& path);
// Sets an existing folder of this user to 0700, unless it is a shared
// sticky folder such as /tmp.
void RestrictFolder(const QString& path);
// Creates the file with 0600 when it is missing and sets an existing one to
// 0600; false when it cannot be created.
bool MakeFile(const QString& path);
// Sets the file to 0600 when it exists.
void Restrict(const QString& path);
// The database file and SQLite's companion files beside it.
void RestrictDatabase(const QString& databaseFile);
// RestrictFolder on the folder and every folder below it, Restrict on every
// file; links are left alone.
void RestrictTree(const QString& path);
// Files and folders the process creates from now on are its user's alone
// (umask 077).
void RestrictNewFiles();

} // namespace SvcPrivateFiles
