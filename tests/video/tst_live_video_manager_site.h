/*
 * Writes a complete site description as JSON into a temporary folder, points the service at it and
 * starts it, so that each test runs against data it has described itself in short strings. Start()
 * builds the document from those strings, and Channel() and Numbers() translate between plain
 * channel numbers and the full ids the service uses. Stop() undoes the start and removes the
 * folder; a test calls it once nothing plays from the service any more. SetLive() changes a right
 * while the site is running.
 */
#pragma once
// A small site of the test's own for the live grid and its sequence
// displays: one recorder (device 101) with channels 1 to 16, channel groups
// and custom views as the test describes them, the service started on it in
// a temporary data folder.

#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/video/video_testseam.h"

#include "../demo_service.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTemporaryDir>

#include <list>
#include <memory>

namespace video_test {

// The data path, the site file and the service instance are shared by the whole process, so only
// one site can be running at a time.
class SeqSite
{
public:
    // CHANNELS bounds both the channels written to the file and the numbers that Numbers()
    // recognises, so the two cannot drift apart.
    enum { DEVICE = 101, CHANNELS = 16 };

    static CHN_ID Channel(int nNo)
    {
        return MakeChnId(nNo, DEVICE);
    }

    // Channel numbers of the site's channels, "1 2 3"; other ids as "?id".
    template <class List>
    static QString Numbers(const List& lstChn)
    {
        QStringList lst;
        for (const CHN_ID lChnId : lstChn)
        {
            // Both the device and the number range must fit. Number 17 on device 101 is shown as
            // "?id" because the site ends at 16.
            const bool bOurs = DevIdOfChn(lChnId) == DEVICE && ChnNoOfChn(lChnId) >= 1
                               && ChnNoOfChn(lChnId) <= CHANNELS;
            lst << (bOurs ? QString::number(ChnNoOfChn(lChnId)) : QStringLiteral("?%1").arg(lChnId));
        }
        return lst.join(QLatin1Char(' '));
    }

    // strGroups: groups separated by "|", each a list of channel numbers
    // ("1 2 3|3 4"); strNoLive: channels without the live-view right;
    // strCustomViews: ids of custom views (each above 20, a 4-window view
    // whose window 0 shows channel id - 20). A default view (id 1, layout
    // 3) and a sequence (id 1: channels 5, 6) always exist.
    bool Start(const QString& strGroups, const QString& strNoLive, const QString& strCustomViews)
    {
        // The folder must outlive this call, since the service goes on working in it; hence a
        // member and not a local.
        m_pDir.reset(new QTemporaryDir);
        if (!m_pDir->isValid())
            return false;
        const QString strPath = m_pDir->path() + QLatin1Char('/');
        const QString strSite = strPath + QStringLiteral("site.json");
        QFile oFile(strSite);
        if (!oFile.open(QIODevice::WriteOnly))
            return false;
        oFile.write(QJsonDocument(Site(strGroups, strNoLive, strCustomViews)).toJson());
        // Closing flushes the buffered text to disk; the service opens the file by its path and
        // would otherwise find it incomplete.
        oFile.close();
        // Both paths have to be set before StartupService(), which reads the site from them. A
        // result of 0 means success.
        svc_test::SetDataPath(strPath);
        svc_test::SetSiteFile(strSite);
        svc_test::ResetVideo();
        return CServiceManager::GetInstance()->StartupService() == 0;
    }

    void Stop()
    {
        svc_test::ResetVideo();
        svc_test::ClearFailures();
        demo_service::Drop();
        // Last, because destroying the QTemporaryDir deletes the folder that the service was using
        // until the calls above.
        m_pDir.reset();
    }

    // Grants or withdraws the live-view right of a channel in the running
    // installation, as the server's administrator would.
    bool SetLive(int nNo, bool bLive)
    {
        // Bit 0 of the privilege is the live right: 3 has it and 2 does not, while bit 1 stays set
        // either way. Without a started site nothing is changed and the result is false.
        if (!m_pDir || svc_test::SetChannelPrivilege(Channel(nNo), bLive ? 3 : 2) != 0)
            return false;
        CChannelBean oChn;
        // Read back through the service's own query, so true means that the change is visible to
        // its callers, not merely accepted.
        return CServiceManager::GetInstance()->GetChnInfo(Channel(nNo), oChn) == 0
               && ((oChn.nPrivilege & 1) != 0) == bLive;
    }

private:
    static QJsonObject Ref(int nNo)
    {
        return QJsonObject{{QStringLiteral("device"), DEVICE}, {QStringLiteral("no"), nNo}};
    }

    // Numbers are written as given and not checked, so tests must keep them within 1 to CHANNELS
    // for the references to resolve.
    static QJsonObject Site(const QString& strGroups, const QString& strNoLive, const QString& strCustomViews)
    {
        const QStringList lstNoLive = strNoLive.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QJsonArray arrChannels;
        for (int nNo = 1; nNo <= CHANNELS; ++nNo)
        {
            QJsonObject oChn{{QStringLiteral("no"), nNo}, {QStringLiteral("name"), QStringLiteral("Camera %1").arg(nNo)}};
            // Compares whole entries, so "11" in the list does not match channel 1. Channels not
            // listed get no privilege entry at all and are left to the service's default.
            if (lstNoLive.contains(QString::number(nNo)))
                oChn.insert(QStringLiteral("privilege"), 2);
            arrChannels.append(oChn);
        }
        QJsonArray arrGroups;
        int nGroupId = 0;
        // Ids count up from 1 in the order of the text: "1 2|2 3" gives group 1 with 1 and 2, and
        // group 2 with 2 and 3. An empty string gives no groups.
        for (const QString& strGroup : strGroups.split(QLatin1Char('|'), Qt::SkipEmptyParts))
        {
            QJsonArray arrMembers;
            for (const QString& strNo : strGroup.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                arrMembers.append(Ref(strNo.toInt()));
            ++nGroupId;
            arrGroups.append(QJsonObject{{QStringLiteral("id"), nGroupId},
                                         {QStringLiteral("name"), QStringLiteral("Group %1").arg(nGroupId)},
                                         {QStringLiteral("channels"), arrMembers}});
        }
        QJsonArray arrViews;
        arrViews.append(QJsonObject{{QStringLiteral("id"), 1},
                                    {QStringLiteral("name"), QStringLiteral("4-Split")},
                                    {QStringLiteral("kind"), 0},
                                    {QStringLiteral("layout"), 3}});
        for (const QString& strId : strCustomViews.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        {
            // View 23 shows channel 3 in window 0. Ids 21 to 36 therefore cover channels 1 to 16;
            // the other windows get no entry.
            QJsonObject oWnd = Ref(strId.toInt() - 20);
            oWnd.insert(QStringLiteral("wnd"), 0);
            arrViews.append(QJsonObject{{QStringLiteral("id"), strId.toInt()},
                                        {QStringLiteral("name"), QStringLiteral("View %1").arg(strId)},
                                        {QStringLiteral("kind"), 1},
                                        {QStringLiteral("layout"), 3},
                                        {QStringLiteral("windows"), QJsonArray{oWnd}}});
        }
        QJsonObject oDevice{{QStringLiteral("id"), DEVICE},     {QStringLiteral("org"), 1},
                            {QStringLiteral("name"), QStringLiteral("Recorder")},
                            {QStringLiteral("kind"), 1},        {QStringLiteral("ip"), QStringLiteral("192.0.2.11")},
                            {QStringLiteral("port"), 8000},     {QStringLiteral("channels"), arrChannels}};
        QJsonObject oUser{
            {QStringLiteral("id"), 1},
            {QStringLiteral("name"), QStringLiteral("admin")},
            {QStringLiteral("level"), 1},
            {QStringLiteral("password"),
             QStringLiteral("pbkdf2-sha256$10000$CaZfjY4rBefLO2aRcndtPQ==$"
                            "eMLpWjPIBifSJpTSWTui5L1y5cVzbiqVwXAxOrrpTb0=")}};
        // The parts refer to each other by id: the recorder belongs to organisation 1, and the
        // groups, views and sequence steps name device 101. Changing one id means changing its
        // references too.
        return QJsonObject{{QStringLiteral("format"), QStringLiteral("wallclient-site")},
                           {QStringLiteral("version"), 1},
                           {QStringLiteral("name"), QStringLiteral("Sequence test site")},
                           {QStringLiteral("organisations"),
                            QJsonArray{QJsonObject{{QStringLiteral("id"), 1},
                                                   {QStringLiteral("parent"), 0},
                                                   {QStringLiteral("name"), QStringLiteral("Site")}}}},
                           {QStringLiteral("devices"), QJsonArray{oDevice}},
                           {QStringLiteral("users"), QJsonArray{oUser}},
                           {QStringLiteral("groups"), arrGroups},
                           {QStringLiteral("sequences"),
                            QJsonArray{QJsonObject{{QStringLiteral("id"), 1},
                                                   {QStringLiteral("name"), QStringLiteral("Tour")},
                                                   {QStringLiteral("stay"), 10},
                                                   {QStringLiteral("steps"), QJsonArray{Ref(5), Ref(6)}}}}},
                           {QStringLiteral("views"), arrViews}};
    }

    // Owns the folder and also tells whether a site is set up: Start() fills it, Stop() empties
    // it, and SetLive() refuses to work without it.
    std::unique_ptr<QTemporaryDir> m_pDir;
};

} // namespace video_test
