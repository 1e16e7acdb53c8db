#pragma once
// Face recognition records in the store. A record keeps its fields and the
// seeds of its pictures; the pictures are drawn again from the seeds.

#include "svc/recognition/beans_recognition.h"

#include <QtGlobal>

class CStore;

class CFaceRecordStore
{
public:
    static constexpr qint64 kDefaultCap = 2000000;
    static constexpr qint64 kFirstId = (qint64(1) << 32) + 1;

    // What the pictures of a record are drawn from.
    struct Seeds
    {
        quint64 identity = 0;       // the face's portrait
        quint64 rendering = 0;
        int gender = 0;             // the portrait's gender code
        quint64 scene = 0;          // the scene around it
        bool faceEmpty = false;     // the record came without its cut-out
        int recordType = 0;
        qint64 chnId = 0;           // the record's channel
    };

    // Stores rec under a new id (written into rec.lId), above every id
    // before; then the oldest records beyond the cap go.
    static int Insert(CStore& store, CFaceRecordLogInfo& rec, const Seeds& seeds);
    // 2120 for an unknown id.
    static int ReadSeeds(CStore& store, qint64 id, Seeds& out);
    static int Count(CStore& store, qint64& count, qint64& oldest, qint64& newest);

    // The cap (default 2,000,000); 0 or less restores it.
    static void SetCap(qint64 cap);
    static qint64 Cap();
    // Forget the cached count (a new store).
    static void Reset();
};
