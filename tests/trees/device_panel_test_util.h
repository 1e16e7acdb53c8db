/*
 * Builds a site description as JSON, starts the process-wide service on it and turns the panel's
 * model into lines a test can compare. A test nests Chn in Dev, Filed in Org and both in Site, and
 * passes the result to Service::Start, which saves it to a file and continues in the overload that
 * takes a path. The Service object must outlive whatever still uses the service, because its
 * destructor deletes the singleton.
 */
#pragma once
// Helpers of the device panel tests: small site files, a service started on
// a fresh data folder, a text dump of a tree and a count of the notices.

#include "framework/popinfo.h"
#include "tests/notices_capture.h"
#include "svc/servicemanager.h"
#include "svc/site/sitefile.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace panel_test {

inline QJsonObject Chn(int no, const QString& name, int type = 0, int status = 1, int signal = 0)
{
    return QJsonObject{{QStringLiteral("no"), no},       {QStringLiteral("name"), name},
                       {QStringLiteral("type"), type},   {QStringLiteral("status"), status},
                       {QStringLiteral("signal"), signal}};
}

// The address is derived from the id, so tests can predict it: id 20 gives a last octet of 20. The
// modulo keeps the octet within 0 to 249, so ids 20 and 270 share an address.
inline QJsonObject Dev(int id, int org, const QString& name, int kind, const QJsonArray& channels, int status = 1)
{
    return QJsonObject{{QStringLiteral("id"), id},         {QStringLiteral("org"), org},
                       {QStringLiteral("name"), name},     {QStringLiteral("kind"), kind},
                       {QStringLiteral("status"), status}, {QStringLiteral("ip"), QStringLiteral("192.0.2.%1").arg(id % 250)},
                       {QStringLiteral("channels"), channels}};
}

// A channel filed under an organisation: {device, channel number}.
inline QJsonObject Filed(int device, int no)
{
    return QJsonObject{{QStringLiteral("device"), device}, {QStringLiteral("no"), no}};
}

inline QJsonObject Org(int id, int parent, const QString& name, int type = 0, bool logical = false,
                       const QJsonArray& channels = QJsonArray(), const QString& code = QString())
{
    QJsonObject o{{QStringLiteral("id"), id}, {QStringLiteral("parent"), parent}, {QStringLiteral("name"), name},
                  {QStringLiteral("type"), type}, {QStringLiteral("logical"), logical}};
    // The optional keys are written only when they hold something, so an organisation without
    // channels has no "channels" key at all.
    if (!channels.isEmpty())
        o.insert(QStringLiteral("channels"), channels);
    if (!code.isEmpty())
        o.insert(QStringLiteral("code"), code);
    return o;
}

inline QJsonObject Site(const QJsonArray& orgs, const QJsonArray& devices)
{
    return QJsonObject{{QStringLiteral("format"), QLatin1String(CSiteFile::kFormat)},
                       {QStringLiteral("version"), CSiteFile::kVersion},
                       {QStringLiteral("name"), QStringLiteral("test site")},
                       {QStringLiteral("organisations"), orgs},
                       {QStringLiteral("devices"), devices},
                       {QStringLiteral("users"), QJsonArray()}};
}

// The service on a fresh data folder, seeded from a site file; stopped and
// deleted with the object.
class Service
{
public:
    // siteFile empty: the demo site.
    bool Start(const QString& siteFile = QString())
    {
        m_dir.reset(new QTemporaryDir);
        if (!m_dir->isValid())
            return false;
        // All three locations are set before StartupService is called below.
        svc_test::SetModulePath(QStringLiteral(WC_MODULE_DIR));
        svc_test::SetDataPath(m_dir->path() + QLatin1Char('/'));
        svc_test::SetSiteFile(siteFile.isEmpty() ? QStringLiteral(WC_DEMO_SITE) : siteFile);
        return CServiceManager::GetInstance()->StartupService() == 0;
    }
    bool Start(const QJsonObject& site)
    {
        // The site file needs a folder apart from m_dir: the overload called below replaces m_dir,
        // which would delete a file saved there before the service could read it.
        m_siteDir.reset(new QTemporaryDir);
        const QString file = m_siteDir->filePath(QStringLiteral("site.json"));
        QString error;
        if (!CSiteFile::Save(site, file, error)) {
            qWarning("%s", qPrintable(error));
            return false;
        }
        return Start(file);
    }
    ~Service()
    {
        // Forced failures live outside this object, so one set without a count would carry over
        // into the next test. The service is deleted before the paths are reset, and the two
        // folders go last, as members.
        svc_test::ClearFailures();
        CServiceManager::DelInstance();
        svc_test::SetDataPath(QString());
        svc_test::SetSiteFile(QString());
        svc_test::SetModulePath(QString());
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QTemporaryDir> m_siteDir;
};

// The tree as indented lines: "text" for organisations, "text [type]" for
// the other nodes (2 device, 3 camera, ...).
inline void DumpItems(const TreeItem* pParent, int nDepth, QStringList& lstOut)
{
    for (const TreeItem* p : pParent->Children()) {
        const CTreeItemBean& bean = p->GetBean();
        QString str = QString(nDepth * 2, QLatin1Char(' ')) + bean.strText;
        if (bean.lNodeType != TREE_NODE_NONE && bean.lNodeType != TREE_NODE_ORG)
            str += QStringLiteral(" [%1]").arg(bean.lNodeType);
        lstOut << str;
        DumpItems(p, nDepth + 1, lstOut);
    }
}

// The root item is not printed; its children are at depth 0. Rows hidden by a search keyword are
// still listed.
inline QStringList Dump(const TreeModel& model)
{
    QStringList lst;
    DumpItems(model.GetRootItem(), 0, lst);
    return lst;
}

// The whole text must match, counts included: "NVR Parking" does not find "NVR Parking(0/8)". Null
// when nothing matches.
inline TreeItem* FindText(const TreeModel& model, const QString& text)
{
    QList<TreeItem*> all;
    model.GetAllItems(all);
    for (TreeItem* p : qAsConst(all)) {
        if (p->GetBean().strText == text)
            return p;
    }
    return nullptr;
}

using test_notices::Notices;

// Answers the next modal message box with its OK/Yes (true) or Cancel/No
// button as soon as it is open.
inline void AnswerNextBox(bool bYes)
{
    // Call it before the action that opens the box, since a modal box keeps its caller waiting.
    // The timer polls from the box's own event loop.
    auto* pTimer = new QTimer;
    pTimer->setInterval(10);
    QObject::connect(pTimer, &QTimer::timeout, [pTimer, bYes] {
        QWidget* pBox = QApplication::activeModalWidget();
        if (!pBox)
            return;
        auto* pButton = pBox->findChild<QPushButton*>(bYes ? QStringLiteral("btnOk") : QStringLiteral("btnCancel"));
        if (!pButton)
            return;
        // The click may serve further events, so the timer is stopped first; deleteLater keeps the
        // running lambda alive until it has returned.
        pTimer->stop();
        pTimer->deleteLater();
        pButton->click();
    });
    pTimer->start();
}

} // namespace panel_test
