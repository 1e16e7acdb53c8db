// The device dialogs' own checks and results: the add dialog's address
// ranges, the edit dialog's common entries, the batch dialog, the address
// change dialog and the channel name dialog.

#include "devmgr/batchaddinfo.h"
#include "devmgr/devaddinfo.h"
#include "devmgr/devchannel_edit.h"
#include "devmgr/devinfo.h"
#include "devmgr/devmodify_ipaddress_dlg.h"

#include "svc/servicemanager.h"
#include "widgets/inputs/customedit.h"
#include "widgets/inputs/ipaddress.h"

#include "tests/demo_service.h"
#include "tests/notices_capture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

namespace {

// Confirms a modal run; true when it closed accepted by the click.
bool ConfirmModal(DevFormDialog& dlg)
{
    // The callback sets this from within exec(), so the captured reference cannot outlive the
    // variable.
    bool bOpen = false;
    // Queued before exec() because exec() blocks; the click arrives once the dialog's own event
    // loop runs. A dialog that stays open is rejected, or the test would hang.
    QTimer::singleShot(0, &dlg, [&dlg, &bOpen] {
        dlg.OkButton()->click();
        if (dlg.isVisible()) {
            bOpen = true;
            dlg.reject();
        }
    });
    return dlg.exec() == QDialog::Accepted && !bOpen;
}

void FillAdd(DevInFo& dlg, const QString& ip, const QString& end)
{
    dlg.Fields().pName->setText(QStringLiteral("Cam"));
    dlg.Fields().pIp->setText(ip);
    // An empty end address stands for a single device. The box is set in both cases, so the result
    // does not depend on how the dialog starts out.
    dlg.RangeCheck()->setChecked(!end.isEmpty());
    if (!end.isEmpty())
        dlg.EndIp()->setText(end);
    dlg.Fields().pPort->setText(QStringLiteral("80"));
    dlg.Fields().pUser->setText(QStringLiteral("admin"));
    dlg.Fields().pPassword->setText(QStringLiteral("pw"));
}

} // namespace

class tst_DevDialogs : public QObject
{
    Q_OBJECT
private slots:
    // Runs once for the class, so all slots and data rows share one service and one login. A slot
    // that stored a device would change the demo data for those after it.
    void initTestCase();
    void cleanupTestCase();

    void addRange_data();
    void addRange();
    void addRecordsCarryPtzEach();
    void editCommonEntries();
    void batchAppliesCredentials();
    void modifyAddressChecks_data();
    void modifyAddressChecks();
    void channelNames();

private:
    demo_service::Fixture m_oSvc;
};

void tst_DevDialogs::initTestCase()
{
    QCOMPARE(m_oSvc.Start(), 0);
    QCOMPARE(demo_service::LoginAdmin(), 0);
}

void tst_DevDialogs::cleanupTestCase()
{
    m_oSvc.Stop();
}

void tst_DevDialogs::addRange_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("notice");

    // This row and the next both confirm 192.0.2.60. The second can pass the address check only
    // because confirming this dialog stores nothing; the records are left for the caller to fetch.
    QTest::newRow("one") << "192.0.2.60" << "" << 1 << "";
    QTest::newRow("range of three") << "192.0.2.60" << "192.0.2.62" << 3 << "";
    // An unusable range yields no addresses at all, so the count is 0 and not a part of the range.
    QTest::newRow("end before start") << "192.0.2.62" << "192.0.2.60" << 0
                                      << "The end address must be in the start address's segment, at most 255 "
                                         "addresses after it.";
    // The third number differs, 2 against 3, which puts the end in another segment although 61
    // follows 60.
    QTest::newRow("other segment") << "192.0.2.60" << "192.0.3.61" << 0
                                   << "The end address must be in the start address's segment, at most 255 "
                                      "addresses after it.";
    // The range itself is valid, .10 to .12, so three addresses are counted. The one in use is
    // found on confirming, and the notice names it.
    QTest::newRow("one in use") << "192.0.2.10" << "192.0.2.12" << 3 << "The device ip address already exists. "
                                                                        "(192.0.2.11)";
}

void tst_DevDialogs::addRange()
{
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(int, count);
    QFETCH(QString, notice);
    test_notices::Notices oNotices;
    // Braces are needed: with round brackets this would declare a function and not a dialog.
    DevInFo dlg{CDeviceBean()};
    FillAdd(dlg, start, end);
    QCOMPARE(dlg.Addresses().size(), count);
    // A row without a notice must be accepted and a row with one must be refused, so the notice
    // column decides both checks.
    QCOMPARE(ConfirmModal(dlg), notice.isEmpty());
    QCOMPARE(oNotices.Texts(), notice.isEmpty() ? QStringList() : QStringList{notice});
}

void tst_DevDialogs::addRecordsCarryPtzEach()
{
    DevInFo dlg{CDeviceBean()};
    FillAdd(dlg, QStringLiteral("192.0.2.60"), QStringLiteral("192.0.2.63"));
    dlg.TypeCombo()->setCurrentIndex(1);
    // If the count is wrong the test returns here, before the next line uses a cell of the fourth
    // row.
    QCOMPARE(dlg.ChannelTable()->rowCount(), 4);
    // Rows count from 0 and channel numbers from 1, so row 3 is channel 4, the number expected in
    // every record below.
    qobject_cast<QCheckBox*>(dlg.ChannelTable()->cellWidget(3, 1))->setChecked(true);
    std::list<CDeviceBean> lst;
    dlg.GetDevList(lst);
    QCOMPARE(int(lst.size()), 4);
    int n = 0;
    for (const CDeviceBean& dev : lst) {
        ++n;
        // n starts at 1, so the first record has 59 + 1 = 60 and the name Cam-1, and the fourth
        // has 63 and Cam-4. A range thus numbers its names in address order.
        QCOMPARE(dev.strIp, QStringLiteral("192.0.2.%1").arg(59 + n).toStdString());
        QCOMPARE(dev.strName, QStringLiteral("Cam-%1").arg(n).toStdString());
        QCOMPARE(dev.nDevType, 1);
        QCOMPARE(dev.nPort, 80);
        QCOMPARE(int(dev.lstPtzChannels.size()), 1);
        QCOMPARE(ChnNoOfChn(dev.lstPtzChannels.front().lChnId), qint64(4));
    }
}

void tst_DevDialogs::editCommonEntries()
{
    CDeviceBean rec;
    QCOMPARE(CServiceManager::GetInstance()->DevGetElement(201, rec), 0);
    DevAddInFo dlg(1, 0, rec);
    QCOMPARE(dlg.Fields().pName->text(), QString::fromStdString(rec.strName));
    QCOMPARE(dlg.ChannelTable()->rowCount(), 1);
    dlg.Fields().pUser->setText(QStringLiteral("viewer"));
    dlg.Fields().pPassword->setText(QStringLiteral("Typed#1"));
    // Starts as a copy of the record, so the id checked below is the stored one and the dialog's
    // entries are laid over it.
    CDeviceBean out = rec;
    dlg.GetDeviceInfo(out);
    QCOMPARE(out.lDevId, qint64(201));
    QCOMPARE(out.strUser, std::string("viewer"));
    QCOMPARE(out.strPassword, std::string("Typed#1"));
    QCOMPARE(int(out.lstPtzChannels.size()), 1);
    // A channel id combines the channel number and the device id, here channel 1 of device 201.
    QCOMPARE(out.lstPtzChannels.front().lChnId, MakeChnId(1, 201));

    // From the device search: the common entries go into every found device.
    CDeviceBean found;
    found.strIp = "192.0.2.70";
    found.nPort = 80;
    DevAddInFo search(0, 1, found);
    search.Fields().pUser->setText(QStringLiteral("admin"));
    // The dialog was built from one device, but the list holds two with different addresses. The
    // user name must reach both.
    std::list<CDeviceBean> lst{found, found};
    lst.back().strIp = "192.0.2.71";
    search.GetDeviceList(lst);
    QCOMPARE(lst.front().strUser, std::string("admin"));
    QCOMPARE(lst.back().strUser, std::string("admin"));
}

void tst_DevDialogs::batchAppliesCredentials()
{
    CDeviceBean a, b;
    a.strIp = "192.0.2.70";
    b.strIp = "192.0.2.71";
    BatchAddInFo dlg({a, b});
    QCOMPARE(dlg.DeviceCount(), 2);
    // findData() gives -1 for a missing entry. Protocol 2 is to be offered exactly when
    // nInternational is 0, so the check holds for either kind of service.
    const bool bGb = dlg.Fields().pProtocol->findData(2) >= 0;
    CDeviceVerInfo ver;
    CServiceManager::GetInstance()->GetDevVersion(ver);
    QCOMPARE(bGb, ver.nInternational == 0);
    // Chosen by its data and not by position, because the number of entries depends on the version
    // looked up above.
    dlg.Fields().pProtocol->setCurrentIndex(dlg.Fields().pProtocol->findData(3));
    dlg.Fields().pUser->setText(QStringLiteral("admin"));
    dlg.Fields().pPassword->setText(QStringLiteral("pw"));
    QVERIFY(ConfirmModal(dlg));
    // Fresh copies without credentials, so protocol, user and password can only come from
    // GetDeviceList(). The address checked at the end shows that the devices' own data is left
    // alone.
    std::list<CDeviceBean> lst{a, b};
    dlg.GetDeviceList(lst);
    for (const CDeviceBean& d : lst) {
        QCOMPARE(d.nProtocol, 3);
        QCOMPARE(d.strUser, std::string("admin"));
        QCOMPARE(d.strPassword, std::string("pw"));
    }
    QCOMPARE(lst.back().strIp, std::string("192.0.2.71"));
}

void tst_DevDialogs::modifyAddressChecks_data()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("gateway");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("notice");

    QTest::newRow("fine") << "192.0.2.20" << "255.255.255.0" << "192.0.2.1" << "admin" << "";
    QTest::newRow("bad address") << "0.0.0.5" << "255.255.255.0" << "192.0.2.1" << "admin" << "The IP is invalid.";
    QTest::newRow("bad mask") << "192.0.2.20" << "255.0.255.0" << "192.0.2.1" << "admin"
                              << "The subnet mask is invalid.";
    QTest::newRow("gateway elsewhere") << "192.0.2.20" << "255.255.255.0" << "192.0.3.1" << "admin"
                                       << "The gateway must be in the address's subnet.";
    QTest::newRow("no user") << "192.0.2.20" << "255.255.255.0" << "192.0.2.1" << "" << "The username cannot be empty.";
}

void tst_DevDialogs::modifyAddressChecks()
{
    QFETCH(QString, ip);
    QFETCH(QString, mask);
    QFETCH(QString, gateway);
    QFETCH(QString, user);
    QFETCH(QString, notice);
    test_notices::Notices oNotices;
    DevModifyIpAddressDlg dlg;
    dlg.SetAddress(ip, mask, gateway);
    dlg.UserEdit()->setText(user);
    QCOMPARE(ConfirmModal(dlg), notice.isEmpty());
    QCOMPARE(oNotices.Texts(), notice.isEmpty() ? QStringList() : QStringList{notice});
    // Checked for refused rows too: the getters give back the entries as they were set, whether or
    // not the dialog accepted them.
    QCOMPARE(dlg.GetGateway(), gateway);
    QCOMPARE(dlg.GetUserName(), user);
}

void tst_DevDialogs::channelNames()
{
    CDeviceBean rec;
    QCOMPARE(CServiceManager::GetInstance()->DevGetElement(102, rec), 0);
    DevChannelEdit dlg(rec);
    QCOMPARE(dlg.Table()->rowCount(), 8);
    dlg.Table()->item(5, 1)->setText(QStringLiteral("Dock"));
    std::list<CDeviceResource> lst;
    // All eight channels come back, not just the renamed one; bModified tells them apart.
    QCOMPARE(dlg.GetChannels(lst), 8);
    int n = 0;
    for (const CDeviceResource& r : lst) {
        QCOMPARE(DevIdOfChn(r.nId), qint64(102));
        QCOMPARE(ChnNoOfChn(r.nId) > 0, true);
        // n counts from 0 like the table rows, so only the channel of row 5, renamed above, may be
        // marked as changed.
        QCOMPARE(r.bModified, n == 5);
        ++n;
    }
    test_notices::Notices oNotices;
    // Two blanks would pass a plain length check of 1 to 64, so the refusal shows that blanks
    // alone do not count as a name.
    dlg.Table()->item(2, 1)->setText(QStringLiteral("  "));
    QVERIFY(!ConfirmModal(dlg));
    QCOMPARE(oNotices.Texts(), QStringList{QStringLiteral("A channel name must have 1 to 64 characters.")});
}

QTEST_MAIN(tst_DevDialogs)
#include "tst_devdialogs.moc"
