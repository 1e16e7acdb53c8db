#pragma once
// The readable site file (JSON) that describes an installation:
// organisations, devices with their channels, walls with their screens and
// users with salted password hashes. Seeded into an empty store on first
// start. The whole file is checked before anything is written, and the
// writing happens in one transaction.

#include <QJsonObject>
#include <QString>

class CStore;

class CSiteFile
{
public:
    static const char* const kFormat;   // "wallclient-site"
    static constexpr int kVersion = 1;
    // Levels of organisations below the top (a top organisation is level
    // 1): a file nesting them deeper is refused.
    static constexpr int kMaxOrgDepth = 32;
    // "vehicleMembers": generated members of the root vehicle library.
    static constexpr int kMaxVehicleMembers = 1000000;
    // The settings row that keeps them ("<count>:<seed>") until the first
    // use of the vehicle libraries seeds them.
    static const char* const kVehicleMembersPending;

    // Seeds the store from the file when it holds no installation yet.
    // 0 when seeded or nothing to do; 1 for a missing or malformed file;
    // 1001 when writing failed. Every failure is logged with the file name;
    // why, when given, receives the logged text.
    static int SeedIfEmpty(CStore& store, const QString& file, QString* why = nullptr);

    // Checks and writes a parsed document. sourceName appears in messages.
    static int Seed(CStore& store, const QJsonObject& site, const QString& sourceName, QString& error);

    // Checks a document without writing it.
    static bool Validate(const QJsonObject& site, QString& error);

    // Writes a document through a temporary file: all or nothing.
    static bool Save(const QJsonObject& site, const QString& file, QString& error, bool indented = true);
};
