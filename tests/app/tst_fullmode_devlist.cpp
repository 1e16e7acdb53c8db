// The direct-login device list: reloads (at once, on notices, in the
// worker), marks and the "Enter system" button, login, edit and delete.

#include "app/fullmode/fullmode_devinfo.h"
#include "app/fullmode/fullmode_devlist.h"
#include "app/fullmode/fullmode_notice.h"
#include "app/fullmode/fullmode_refreshthread.h"
#include "app/fullmode/fullmode_types.h"
#include "app/login/login_devtable_model.h"
#include "app/login/login_devtable_view.h"

#include "framework/txt_errcode.h"
#include "framework/waitwidget.h"
#include "svc/resultcode.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"

#include "app_test_env.h"
#include "tests/stays_still.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

const char kDecA[] = "192.168.10.21"; // online
const char kDecB[] = "192.168.10.22"; // offline, port 8080

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

} // namespace

class tst_FullModeDevList : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void fillsAtOnceWithoutWorker();
    void noticeReloadKeepsMarks();
    void noticeReloadDropsDeletedDevice();
    void otherNoticesIgnored();
    void workerReloadCoalescesAndClearsMarks();
    void enterSystem_data();
    void enterSystem();
    void doubleClick_data();
    void doubleClick();
    void switcherClick_data();
    void switcherClick();
    void switchModeShowsTableOnly();
    void deleteDevice_data();
    void deleteDevice();
    void editOpensDialogForDevice();

private:
    void Mark(const QList<std::string>& lstIp);
    int RowOf(const std::string& ip) const;

    QTemporaryDir* m_pDir = nullptr;
    std::unique_ptr<FullModeDevListForm> m_pList;
    QList<QPair<int, QString>> m_lstNotice;
    QList<QPair<int, QString>> m_lstAsk;
    int m_nAnswer = 1;
};

void tst_FullModeDevList::init()
{
    m_pDir = new QTemporaryDir;
    QVERIFY(m_pDir->isValid());
    QCOMPARE(app_test::StartDemoService(m_pDir->path()), 0);
    m_lstNotice.clear();
    m_lstAsk.clear();
    m_nAnswer = 1;
    FullModeNotice::SetNoticeHandler([this](int nKind, const QString& strText) { m_lstNotice.append({nKind, strText}); });
    FullModeNotice::SetAskHandler([this](int nKind, const QString& strText) {
        m_lstAsk.append({nKind, strText});
        return m_nAnswer;
    });
    m_pList.reset(new FullModeDevListForm);
    m_pList->SetDevSubType(DEV_SUBTYPE_DECODER);
}

void tst_FullModeDevList::cleanup()
{
    m_pList.reset();
    FullModeNotice::SetNoticeHandler(nullptr);
    FullModeNotice::SetAskHandler(nullptr);
    svc_test::ClearFailures();
    app_test::DropDemoService();
    delete m_pDir;
    m_pDir = nullptr;
}

int tst_FullModeDevList::RowOf(const std::string& ip) const
{
    for (int i = 0; i < m_pList->Devices().size(); ++i) {
        if (m_pList->Devices().at(i).strIp == ip)
            return i;
    }
    return -1;
}

void tst_FullModeDevList::Mark(const QList<std::string>& lstIp)
{
    LoginDevModelEx* pModel = m_pList->Model();
    for (int i = 0; i < pModel->rowCount(); ++i)
        pModel->setData(pModel->index(i, 0), Qt::Unchecked, Qt::CheckStateRole);
    for (const std::string& ip : lstIp)
        pModel->setData(pModel->index(RowOf(ip), 0), Qt::Checked, Qt::CheckStateRole);
}

void tst_FullModeDevList::fillsAtOnceWithoutWorker()
{
    QCOMPARE(m_pList->Devices().size(), 2);
    QCOMPARE(m_pList->Devices().first().strIp, std::string(kDecA));
    QCOMPARE(m_pList->Model()->rowCount(), 2);
    QVERIFY(!m_pList->Worker()->isRunning());
    QVERIFY(!m_pList->RefreshTimer()->isActive());
    QVERIFY(m_pList->Overlay()->isHidden());
    QCOMPARE(m_pList->LoginButton()->text(), QStringLiteral("Enter system"));
    QCOMPARE(m_pList->LoginButton()->objectName(), QStringLiteral("btnFulModeLogin"));
}

void tst_FullModeDevList::noticeReloadKeepsMarks()
{
    Mark({kDecA});
    m_pList->UpdateLoginButtonText();
    QCOMPARE(m_pList->LoginButton()->text(), QStringLiteral("Enter system (selected: 192.168.10.21)"));
    CDeviceBean oB = m_pList->Devices().at(RowOf(kDecB));
    oB.strName = "Renamed";
    QCOMPARE(Svc()->ModifyLoginDev(oB.lDevId, oB), 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_pList->Devices().at(RowOf(kDecB)).strName, std::string("Renamed"), 3000);
    QCOMPARE(m_pList->Model()->CheckedCount(), 1);
    QVERIFY(m_pList->Model()->IsChecked(m_pList->Devices().at(RowOf(kDecA)).lDevId));
    QCOMPARE(m_pList->LoginButton()->text(), QStringLiteral("Enter system (selected: 192.168.10.21)"));
}

void tst_FullModeDevList::noticeReloadDropsDeletedDevice()
{
    Mark({kDecA});
    m_pList->UpdateLoginButtonText();
    QSignalSpy login(m_pList.get(), &FullModeDevListForm::sigFullModeLogin);
    const qint64 idA = m_pList->Devices().at(RowOf(kDecA)).lDevId;
    QCOMPARE(Svc()->DelLoginDev(idA), 0); // deleted elsewhere
    QTRY_COMPARE_WITH_TIMEOUT(m_pList->Devices().size(), 1, 3000);
    QCOMPARE(m_pList->Model()->CheckedCount(), 0);
    QCOMPARE(m_pList->LoginButton()->text(), QStringLiteral("Enter system"));
    m_pList->LoginButton()->click();
    QCOMPARE(login.count(), 0);
    QCOMPARE(m_lstNotice.last(), qMakePair(0, QStringLiteral("Please select one device.")));
}

void tst_FullModeDevList::otherNoticesIgnored()
{
    QSignalSpy reset(m_pList->Model(), &QAbstractItemModel::modelReset);
    svc_test::InjectEvent(CEventBean(EVENT_DEVICES_CHANGED, 0, 0, 0), EVENT_GROUP_DEVICE);
    QVERIFY(svc_test::WaitForEvents());
    test_wait::StaysStill(50);
    QCOMPARE(reset.count(), 0);
    svc_test::InjectEvent(CEventBean(EVENT_DEVICE_STATUS, 5, 1, 0), EVENT_GROUP_DEVICE);
    QTRY_COMPARE_WITH_TIMEOUT(reset.count(), 1, 3000);
}

void tst_FullModeDevList::workerReloadCoalescesAndClearsMarks()
{
    Mark({kDecA});
    m_pList->UpdateLoginButtonText();
    QSignalSpy started(m_pList->Worker(), &QThread::started);
    QSignalSpy finished(m_pList->Worker(), &QThread::finished);
    m_pList->StartRefresh(false);
    QTest::qWait(100); // the refreshes come apart in time: the delay is what is tested
    m_pList->StartRefresh(false);
    QTest::qWait(100); // the refreshes come apart in time: the delay is what is tested
    m_pList->StartRefresh(true);
    QCOMPARE(started.count(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 3000);
    QTRY_VERIFY(m_pList->Overlay()->isHidden());
    test_wait::StaysStill(FullModeDevListForm::kRefreshDelayMs + 50);
    QCOMPARE(started.count(), 1);
    QCOMPARE(m_pList->Model()->CheckedCount(), 0);
    QCOMPARE(m_pList->LoginButton()->text(), QStringLiteral("Enter system"));
    QCOMPARE(m_pList->SelectedDevice().lDevId, qint64(0));
    QCOMPARE(m_pList->Devices().size(), 2);
}

void tst_FullModeDevList::enterSystem_data()
{
    QTest::addColumn<QStringList>("marked");
    QTest::addColumn<bool>("emits");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QString>("ask");
    QTest::newRow("none") << QStringList() << false << "Please select one device." << "";
    QTest::newRow("two") << QStringList{kDecA, kDecB} << false << "Please select one device." << "";
    QTest::newRow("online") << QStringList{kDecA} << true << "" << "";
    QTest::newRow("offline") << QStringList{kDecB} << false << "" << "The selected device is offline.";
}

void tst_FullModeDevList::enterSystem()
{
    QFETCH(QStringList, marked);
    QFETCH(bool, emits);
    QFETCH(QString, notice);
    QFETCH(QString, ask);
    QList<std::string> lstIp;
    for (const QString& ip : marked)
        lstIp << ip.toStdString();
    Mark(lstIp);
    m_pList->UpdateLoginButtonText();
    QSignalSpy login(m_pList.get(), &FullModeDevListForm::sigFullModeLogin);
    m_pList->LoginButton()->click();
    QCOMPARE(login.count(), emits ? 1 : 0);
    if (emits) {
        QCOMPARE(login.first().at(0).toBool(), false);
        const CDeviceBean dev = qvariant_cast<CDeviceBean>(login.first().at(1));
        QCOMPARE(dev.strIp, std::string(kDecA));
        // The password stays in the store; the login takes it from there.
        QCOMPARE(dev.strPassword, std::string(USER_PASSWORD_PLACEHOLDER));
    }
    QCOMPARE(m_lstNotice.isEmpty() ? QString() : m_lstNotice.last().second, notice);
    QCOMPARE(m_lstAsk.isEmpty() ? QString() : m_lstAsk.last().second, ask);
    if (!ask.isEmpty())
        QCOMPARE(m_lstAsk.last().first, 2);
}

void tst_FullModeDevList::doubleClick_data()
{
    QTest::addColumn<bool>("switchMode");
    QTest::addColumn<QString>("ip");
    QTest::addColumn<int>("emits");
    QTest::newRow("login form, online") << false << kDecA << 1;
    QTest::newRow("login form, offline") << false << kDecB << 0;
    QTest::newRow("switcher, online") << true << kDecA << 1;
}

void tst_FullModeDevList::doubleClick()
{
    QFETCH(bool, switchMode);
    QFETCH(QString, ip);
    QFETCH(int, emits);
    if (switchMode)
        m_pList->SetSwitchMode();
    Mark({ip.toStdString()});
    QSignalSpy login(m_pList.get(), &FullModeDevListForm::sigFullModeLogin);
    emit m_pList->View()->sigDoubleClick();
    QCOMPARE(login.count(), emits);
    if (emits)
        QCOMPARE(login.first().at(0).toBool(), switchMode);
    else
        QCOMPARE(m_lstAsk.last().second, QStringLiteral("The selected device is offline."));
    QCOMPARE(m_pList->SelectedDevice().strIp, ip.toStdString());
}

void tst_FullModeDevList::switcherClick_data()
{
    QTest::addColumn<QStringList>("marked");
    QTest::addColumn<int>("emits");
    QTest::addColumn<int>("notices");
    QTest::addColumn<int>("asks");
    QTest::newRow("online") << QStringList{kDecA} << 1 << 0 << 0;
    QTest::newRow("offline") << QStringList{kDecB} << 0 << 0 << 1;
    QTest::newRow("two") << QStringList{kDecA, kDecB} << 0 << 1 << 0;
}

void tst_FullModeDevList::switcherClick()
{
    QFETCH(QStringList, marked);
    QFETCH(int, emits);
    QFETCH(int, notices);
    QFETCH(int, asks);
    m_pList->SetSwitchMode();
    QList<std::string> lstIp;
    for (const QString& ip : marked)
        lstIp << ip.toStdString();
    Mark(lstIp);
    QSignalSpy login(m_pList.get(), &FullModeDevListForm::sigFullModeLogin);
    emit m_pList->View()->sigClick();
    QCOMPARE(login.count(), emits);
    if (emits)
        QCOMPARE(login.first().at(0).toBool(), true);
    QCOMPARE(m_lstNotice.size(), notices);
    QCOMPARE(m_lstAsk.size(), asks);
}

void tst_FullModeDevList::switchModeShowsTableOnly()
{
    m_pList->SetSwitchMode();
    LoginDevViewEx* pView = m_pList->View();
    QVERIFY(pView->isColumnHidden(LoginDevModelEx::ColState));
    QVERIFY(pView->isColumnHidden(LoginDevModelEx::ColOperation));
    QVERIFY(!pView->isColumnHidden(LoginDevModelEx::ColIcon));
    QVERIFY(!pView->isColumnHidden(LoginDevModelEx::ColCurrent));
    QCOMPARE(pView->columnWidth(LoginDevModelEx::ColName), 100);
    QVERIFY(!m_pList->LoginButton()->isVisibleTo(m_pList.get()));
    QVERIFY(pView->isVisibleTo(m_pList.get()));
}

void tst_FullModeDevList::deleteDevice_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("injected");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("confirmed") << 1 << 0 << true;
    QTest::newRow("declined") << 0 << 0 << false;
    QTest::newRow("service fails") << 1 << int(SVC_ERR_DB_OPERATE) << false;
}

void tst_FullModeDevList::deleteDevice()
{
    QFETCH(int, answer);
    QFETCH(int, injected);
    QFETCH(bool, deleted);
    m_nAnswer = answer;
    if (injected)
        svc_test::FailOperation("DelLoginDev", injected, 1);
    Mark({kDecB});
    emit m_pList->View()->sigDelDlg();
    QCOMPARE(m_lstAsk.size(), 1);
    QCOMPARE(m_lstAsk.first(),
             qMakePair(1, QStringLiteral("Deleting the device may affect existing services. Continue?")));
    if (deleted) {
        QCOMPARE(m_pList->Model()->CheckedCount(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(m_pList->Devices().size(), 1, 3000);
        QCOMPARE(RowOf(kDecB), -1);
        return;
    }
    test_wait::StaysStill(50);
    QCOMPARE(m_pList->Devices().size(), 2);
    QCOMPARE(m_pList->Model()->CheckedCount(), 1);
    if (injected)
        QCOMPARE(m_lstNotice.last(), qMakePair(0, TxtErrCode::GetInstance()->GetErrText(injected)));
    else
        QVERIFY(m_lstNotice.isEmpty());
}

void tst_FullModeDevList::editOpensDialogForDevice()
{
    Mark({kDecB});
    CDeviceBean seen;
    int nSubType = 0;
    bool bAddMode = true;
    QTimer::singleShot(0, [&] {
        FullModeDevInfo* pDlg = qobject_cast<FullModeDevInfo*>(QApplication::activeModalWidget());
        if (!pDlg)
            return;
        seen = pDlg->Device();
        nSubType = pDlg->GetDevSubType();
        bAddMode = pDlg->IsAddMode();
        pDlg->reject();
    });
    emit m_pList->View()->sigDevEdit();
    QCOMPARE(seen.strIp, std::string(kDecB));
    QCOMPARE(seen.nPort, 8080);
    QCOMPARE(nSubType, int(DEV_SUBTYPE_DECODER));
    QVERIFY(!bAddMode);
    // Not exactly one device: only the notice.
    Mark({});
    emit m_pList->View()->sigDevEdit();
    QCOMPARE(m_lstNotice.last(), qMakePair(0, QStringLiteral("Please select one device.")));
}

QTEST_MAIN(tst_FullModeDevList)
#include "tst_fullmode_devlist.moc"
