#pragma once
// Settings records of GetSysConfig / SetSysConfig / ResetSysConfig, kept in
// the store's settings table (key "sysconfig.<type>"). Records 4
// (CStartupParam), 5 (CLockAppParam), 13 (CCustomizedInfo, read only), 14 (language code,
// std::string), 16 (CWallParam), 17 (login-form mode, int) and 0..3 (CVideoParam, CAudioParam,
// CSnapshotParam, CRecordCfgParam; 9 CAlarmParam; folders stored absolute with a trailing
// "/", by default under the data folder) are served; the other known
// types answer 4, unknown types 2. A record class that does not match the
// type answers 2. Records 7 (CLogParam), 10 (CServiceParam) and 11 (CEmailParam)
// too. Passwords of records 4 and 11 are stored only sealed.

#include "svc/settings/beans_settings.h"

#include <QString>
#include <typeinfo>
#include <vector>

class CStore;

class CSettingsRecords
{
public:
    // store null: the service is not running; record 14 is then read from
    // the database file without opening it for writing, record 13 needs none.
    static int Get(CStore* store, int type, void* rec, const std::type_info* recType);
    static int Set(CStore& store, int type, const void* rec, const std::type_info* recType);
    static int Reset(CStore& store, int type);
    // Value-initialises a record whose class fits the type (failed reads).
    static void Clear(int type, void* rec, const std::type_info* recType);

    // The stored text of a record and back, without a store. Decode gives
    // the defaults for what is missing or damaged; Encode checks every
    // field and seals passwords (a sealed one must open here).
    static int Decode(int type, const QString* stored, void* rec);
    static int Encode(int type, const void* rec, QString& value);
    static bool IsServed(int type);
    static QString KeyOf(int type);
    // Imported records wait under this key until the next login.
    static QString StagedKeyOf(int type);
    static int ApplyStaged(CStore& store);
    // The records an export writes (13 is read only).
    static const std::vector<int>& ArchiveTypes();

    // The codecs the GPU decodes, from the site file's "gpu" object.
    static tagGpuAbleState GpuState();
    static void SetNoGpu(bool none);

    // The edition's read-only customisation record.
    static CCustomizedInfo Customized();
};
