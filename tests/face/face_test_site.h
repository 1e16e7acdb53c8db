#pragma once
// The face tests' service: the demo site in a fresh folder, logged in as
// its administrator, with helpers that add libraries and members and wait
// until the notices of a change have reached the pages.

#include "svc/face/face_portrait.h"
#include "svc/face/face_testseam.h"
#include "svc/servicemanager.h"
#include "svc/face/beans_face.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"

#include "tests/recognition/recognition_test_site.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace face_test {

using recognition_test::Settle;
using recognition_test::Site;
using recognition_test::Svc;

// The id of the library of the name, or -1.
inline qint64 LibId(const QString& strName)
{
    std::list<CFaceLibInfo> lstLibs;
    Svc()->FaceGetAllLib(lstLibs);
    for (const CFaceLibInfo& lib : lstLibs) {
        if (lib.m_strLibName == strName)
            return lib.m_lLibId;
    }
    return -1;
}

// A generated portrait the service accepts as a face, written into the
// folder; its path, or empty.
inline QString PortraitFile(const QTemporaryDir& dir, const QString& strName, quint64 nSeed)
{
    const QString strPath = dir.filePath(strName);
    QFile f(strPath);
    const QByteArray jpeg = FacePortrait::Render(nSeed, 1, 1);
    return f.open(QIODevice::WriteOnly) && f.write(jpeg) == jpeg.size() ? strPath : QString();
}

// A new library's id, or -1.
inline qint64 AddLib(const QString& strName)
{
    CFaceLibInfo lib;
    lib.m_strLibName = strName;
    if (Svc()->FaceAddLib(lib) != 0)
        return -1;
    return lib.m_lLibId;
}

// The ids of a library's members, id ascending (at most 1000).
inline QList<qint64> MemberIds(qint64 lLibId)
{
    CAlarmQueryCond cond;
    cond.nCount = 1000;
    CAlarmQueryCondItem item;
    item.nKey = 24;
    item.strValue = std::to_string(lLibId);
    cond.lstItem.push_back(item);
    int nTotal = 0;
    std::list<CFaceInfo> lst;
    Svc()->FaceQueryLib(lLibId, cond, nTotal, lst);
    QList<qint64> ids;
    for (const CFaceInfo& f : lst)
        ids << f.m_lFaceId;
    return ids;
}

inline CFaceLibInfo LibInfo(qint64 lLibId)
{
    CFaceLibInfo lib;
    Svc()->FaceGetLibInfo(lLibId, lib);
    return lib;
}

// The id of the library of that name, or -1.
inline qint64 LibByName(const QString& strName)
{
    std::list<CFaceLibInfo> lst;
    Svc()->FaceGetAllLib(lst);
    for (const CFaceLibInfo& lib : lst) {
        if (lib.m_strLibName == strName)
            return lib.m_lLibId;
    }
    return -1;
}

// Takes every monitoring task out of use (or back in use with 1).
inline bool SetAllTasks(int nStatus)
{
    std::list<CFaceTaskInfo> lst;
    Svc()->FaceGetTaskListAll(lst);
    for (const CFaceTaskInfo& task : lst) {
        if (svc_test::SetFaceTaskStatus(task.m_lTaskId, nStatus) != 0)
            return false;
    }
    return true;
}

} // namespace face_test
