#pragma once
// The client configuration as a zip file: "manifest.json" and one
// "records/<type>.json" per settings record. Passwords travel only sealed.
// An import checks the whole archive before anything is kept and stages
// the records; they take effect at the next login.

#include <QString>

class CStore;

class CSettingsArchive
{
public:
    static const char* const kFormat;   // "wallclient-sysconfig"
    static constexpr int kVersion = 1;
    static constexpr int kMaxEntries = 32;
    static constexpr qint64 kMaxEntrySize = 1 << 20;
    static constexpr qint64 kMaxTotalSize = 4 << 20;

    // Written to a temporary file beside the target and renamed into place.
    static int Export(CStore& store, const QString& file);
    // 0 when staged; 2 for a refused archive, 1 when it cannot be read.
    static int Import(CStore& store, const QString& file);
};
