#pragma once
// The library's SQLite store (<data>/wallclient.db) through Qt SQL.
//
// Every thread gets its own connection, opened on first use and removed when
// the thread ends or the store is closed. Queries answer result codes
// (resultcode.h) and leave their outputs empty on failure.

#include "beans.h"

#include <QList>
#include <QString>
#include <list>
#include <map>
#include <memory>

class QSqlDatabase;

class CStore
{
public:
    explicit CStore(const QString& databaseFile);
    ~CStore();

    CStore(const CStore&) = delete;
    CStore& operator=(const CStore&) = delete;

    // Opens (creating) the file, switches to WAL and brings the schema up to
    // date. 0, 1000 (cannot open) or 1001 (migration failed); logs the cause.
    int Open();
    void Close();
    bool IsOpen() const;
    QString FilePath() const;

    // This thread's connection; invalid when the store is closed.
    QSqlDatabase Connection();

    int SchemaVersion();

    bool ReadSetting(const QString& key, QString& value);
    bool WriteSetting(const QString& key, const QString& value);

    // Organisations. Types empty = any type.
    int OrgChildren(ORG_ID parentId, const QList<int>& types, bool logical, std::list<COrgBean>& out);
    int OrgBean(ORG_ID orgId, COrgBean& out);
    int LogicalRootIds(std::list<qint64>& out);
    int OrgChannels(ORG_ID orgId, int chnType, quint32 mask, std::list<CChannelBean>& out);

    // Devices.
    int DevicesOfOrg(ORG_ID orgId, std::list<CDeviceBean>& out);
    int Device(DEV_ID devId, CDeviceBean& out);
    int DeviceIdsOfClass(int devClass, std::list<qint64>& out);
    int DeviceStatuses(std::map<DEV_ID, int>& out);
    // Sets a device's online state; changed tells whether it differed.
    int SetDeviceStatus(DEV_ID devId, int status, bool& changed);

    // Channels. mask 0 = any; else channels with (ability & mask) != 0.
    int Channels(DEV_ID devId, int chnType, quint32 mask, std::list<CChannelBean>& out);
    int Channel(CHN_ID chnId, CChannelBean& out);

    // The connections of one store (internal, shared with the threads).
    struct Registry;

private:
    QString m_file;
    unsigned m_generation = 0;
    std::shared_ptr<Registry> m_registry;
};
