#pragma once
// Settings records of GetSysConfig / SetSysConfig / ResetSysConfig, kept in
// the store's settings table (key "sysconfig.<type>"). Records 4
// (CStartupParam), 5 (CLockAppParam), 13 (CCustomizedInfo, read only), 14 (language code,
// std::string), 16 (CWallParam), 17 (login-form mode, int) and 0..3 (CVideoParam, CAudioParam,
// CSnapshotParam, CRecordCfgParam; 9 CAlarmParam; folders stored absolute with a trailing
// "/", by default under the data folder) are served; the other known
// types answer 4, unknown types 2. A record class that does not match the
// type answers 2. Passwords of record 4 are stored only sealed.

#include "svc/beans.h"

#include <QString>
#include <typeinfo>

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

    // The edition's read-only customisation record.
    static CCustomizedInfo Customized();
};
