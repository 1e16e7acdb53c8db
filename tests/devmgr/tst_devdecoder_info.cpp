// The decoder dialog: its checks (the dialog stays open and stores
// nothing), the records it stores by mode, the edit that keeps the stored
// password, a failed add that leaves it open, and the stored defaults.

#include "devmgr/devdecoder_info.h"
#include "devmgr/devencode_info.h"

#include "framework/txt_errcode.h"
#include "svc/commonutil.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"
#include "widgets/inputs/customedit.h"
#include "widgets/inputs/ipaddress.h"

#include "tests/demo_service.h"
#include "tests/notices_capture.h"

#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QtTest>

namespace {

// Confirms a dialog run modally and answers whether it closed accepted;
// false when it is still open after the click (it is rejected then).
bool ConfirmModal(DevDecoderInfo& dlg)
{
    // Written by the timer callback, which runs inside exec(). As exec() returns before this
    // function does, capturing it by reference is valid.
    bool bStillOpen = false;
    // exec() blocks, so the click is queued first and delivered by the dialog's own event loop
    // once it is shown.
    QTimer::singleShot(0, &dlg, [&dlg, &bStillOpen] {
        dlg.OkButton()->click();
        // An accepted dialog is already hidden here. One that refused its entries is still visible
        // and has to be rejected, or exec() would never return. Rejecting does not destroy it, so
        // callers can read its fields afterwards or run it again.
        if (dlg.isVisible()) {
            bStillOpen = true;
            dlg.reject();
        }
    });
    return dlg.exec() == QDialog::Accepted && !bStillOpen;
}

void Fill(const DevFields& f, const QString& name, const QString& ip, const QString& port, const QString& user,
          const QString& password)
{
    f.pName->setText(name);
    // Cleared before the new text goes in, as the row without an address needs the field to end up
    // empty.
    f.pIp->Clear();
    f.pIp->setText(ip);
    f.pPort->setText(port);
    f.pUser->setText(user);
    f.pPassword->setText(password);
}

int DecoderCount()
{
    std::list<qint64> lst;
    // The return code is dropped: callers only compare the count before and after a dialog run, so
    // the absolute number does not matter.
    CServiceManager::GetInstance()->DevGetDeviceList(DEVICE_TYPE_DECODER, lst);
    return int(lst.size());
}

CDeviceBean Found(const char* name, const char* ip, int port)
{
    // Sets only name, address and port. User, password, device type and decoder flag keep the
    // bean's defaults, so a test that finds them set knows the dialog, or the test itself, did it.
    CDeviceBean d;
    d.strName = name;
    d.strIp = ip;
    d.nPort = port;
    return d;
}

} // namespace

class tst_DevDecoderInfo : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void checks_data();
    void checks();
    void addStoresDecoderAndDefaults();
    void failedAddStaysOpen();
    void editShowsRecordAndKeepsPassword();
    void editWithNewPassword();
    void foundDecoderFillsOneRecord();
    void batchChecksEachAddress();
    void encoderDialogAddsEncoder();

private:
    demo_service::Fixture m_oSvc;
};

void tst_DevDecoderInfo::init()
{
    QCOMPARE(m_oSvc.Start(), 0);
    QCOMPARE(demo_service::LoginAdmin(), 0);
}

void tst_DevDecoderInfo::cleanup()
{
    m_oSvc.Stop();
}

void tst_DevDecoderInfo::checks_data()
{
    // The column names and types must match the QFETCH lines in checks(), which look them up by
    // name at run time.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("notice");

    // Each row spoils one entry and keeps the rest valid, so the notice can only come from that
    // entry's check.
    QTest::newRow("empty name") << "" << "192.0.2.40" << "6000" << "admin" << "pw" << "The device name cannot be empty.";
    QTest::newRow("no address") << "D" << "" << "6000" << "admin" << "pw" << "The IP is invalid.";
    QTest::newRow("empty port") << "D" << "192.0.2.40" << "" << "admin" << "pw"
                                << "Please enter a port from 1 to 65535.";
    // A port of 0 gets another notice than an empty port, so the two cases are kept as separate
    // rows.
    QTest::newRow("port 0") << "D" << "192.0.2.40" << "0" << "admin" << "pw" << "Enter a number from 1 to 65535.";
    QTest::newRow("empty user") << "D" << "192.0.2.40" << "6000" << "" << "pw" << "The username cannot be empty.";
    QTest::newRow("empty password") << "D" << "192.0.2.40" << "6000" << "admin" << "" << "Please enter your password.";
    QTest::newRow("address in use") << "D" << "192.0.2.31" << "6000" << "admin" << "pw"
                                    << "The device ip address already exists.";
}

void tst_DevDecoderInfo::checks()
{
    QFETCH(QString, name);
    QFETCH(QString, ip);
    QFETCH(QString, port);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, notice);
    test_notices::Notices oNotices;
    const int nBefore = DecoderCount();
    DevDecoderInfo dlg(nullptr, true);
    // A null record means an add by hand; the edit tests pass false to the constructor and a
    // stored record here.
    dlg.SetDevInfo(nullptr);
    Fill(dlg.Fields(), name, ip, port, user, password);
    QVERIFY(!ConfirmModal(dlg));
    // The whole list is compared, so a second notice after the first would fail the test as well.
    QCOMPARE(oNotices.Texts(), QStringList{notice});
    QCOMPARE(DecoderCount(), nBefore);
    // A refused dialog keeps what was typed, so the user can correct one entry without filling in
    // the rest again.
    QCOMPARE(dlg.Fields().pName->text(), name);
}

void tst_DevDecoderInfo::addStoresDecoderAndDefaults()
{
    const int nBefore = DecoderCount();
    {
        // The inner block destroys the dialog before its stored defaults are read from the
        // settings file.
        DevDecoderInfo dlg(nullptr, true);
        dlg.SetDevInfo(nullptr);
        Fill(dlg.Fields(), "Decoder 3", "192.0.2.40", "6000", "operator1", "Pass#9");
        QVERIFY(ConfirmModal(dlg));
    }
    QCOMPARE(DecoderCount(), nBefore + 1);
    std::string strIp("192.0.2.40");
    QVERIFY(CServiceManager::GetInstance()->IsDevIpAddressExists(strIp));
    // The defaults: the user name in clear, the password sealed.
    QSettings oIni(DevDecoderInfo::SettingsFile(), QSettings::IniFormat);
    QCOMPARE(oIni.value(QStringLiteral("DecoderUserInfo/User")).toString(), QStringLiteral("operator1"));
    // The value must be present and must not contain the typed text. That it can be opened again
    // shows further down, where the next dialog offers Pass#9.
    const QString strSealed = oIni.value(QStringLiteral("DecoderUserInfo/Password")).toString();
    QVERIFY(!strSealed.isEmpty() && !strSealed.contains(QLatin1String("Pass#9")));
    // A new dialog starts with them; an add by hand clears them.
    DevDecoderInfo next(nullptr, true);
    // Read before SetDevInfo(nullptr), which empties the user field; after that call the stored
    // defaults could no longer be seen.
    QCOMPARE(next.Fields().pUser->text(), QStringLiteral("operator1"));
    QCOMPARE(next.Fields().pPassword->text(), QStringLiteral("Pass#9"));
    next.SetDevInfo(nullptr);
    QVERIFY(next.Fields().pUser->text().isEmpty());
}

void tst_DevDecoderInfo::failedAddStaysOpen()
{
    test_notices::Notices oNotices;
    // Fails one call only. The first run leaves the dialog open with its entries, and the second
    // run of the same object sends them again without a new Fill().
    svc_test::FailOperation("DevAddElement", 1001, 1);
    DevDecoderInfo dlg(nullptr, true);
    dlg.SetDevInfo(nullptr);
    Fill(dlg.Fields(), "Decoder 3", "192.0.2.40", "6000", "admin", "pw");
    QVERIFY(!ConfirmModal(dlg));
    QCOMPARE(oNotices.Texts(), QStringList{TxtErrCode::GetInstance()->GetErrText(1001)});
    // Confirmed again, the add goes through.
    QVERIFY(ConfirmModal(dlg));
}

void tst_DevDecoderInfo::editShowsRecordAndKeepsPassword()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    std::list<CDeviceBean> lst{Found("Decoder 3", "192.0.2.40", 6000)};
    lst.front().strUser = "deco";
    lst.front().strPassword = "Real#1";
    lst.front().bDecoder = 1;
    // Fills in the new id, which the next read uses to fetch the record as the service stores it.
    QCOMPARE(pSvc->DevAddElement(lst), 0);
    CDeviceBean rec;
    QCOMPARE(pSvc->DevGetElement(lst.front().lDevId, rec), 0);
    {
        // A default user that differs from the record's shows that an edit takes the user from the
        // record. The block matters: the QSettings destructor writes the value out before the
        // dialog is built.
        QSettings oIni(DevDecoderInfo::SettingsFile(), QSettings::IniFormat);
        oIni.setValue(QStringLiteral("DecoderUserInfo/User"), QStringLiteral("default"));
    }
    DevDecoderInfo dlg(nullptr, false);
    dlg.SetDevInfo(&rec);
    QCOMPARE(dlg.Fields().pUser->text(), QStringLiteral("deco"));
    // The field shows a fixed placeholder in place of the password. Left untouched, it means that
    // the stored password stays, which the decrypted comparison below confirms.
    QCOMPARE(dlg.Fields().pPassword->text(), QString::fromLatin1(kDevPasswordPlaceholder));
    dlg.Fields().pName->setText(QStringLiteral("Decoder West"));
    QVERIFY(ConfirmModal(dlg));
    CDeviceBean after;
    QCOMPARE(pSvc->DevGetElement(rec.lDevId, after), 0);
    QCOMPARE(after.strName, std::string("Decoder West"));
    QCOMPARE(after.strUser, std::string("deco"));
    std::string strClear;
    // The record holds the password in sealed form, so it is decrypted before the comparison;
    // comparing strPassword with the clear text would fail.
    QCOMPARE(CCommonUtil::ClearTextDecrypt(after.strPassword, strClear), 0);
    QCOMPARE(strClear, std::string("Real#1"));
    // Its own address passes the check; another decoder's does not.
    DevDecoderInfo other(nullptr, false);
    other.SetDevInfo(&after);
    // Here only the address changes, to one held by another decoder, so the notice below can only
    // come from the address check.
    other.Fields().pIp->setText(QStringLiteral("192.0.2.31"));
    test_notices::Notices oNotices;
    QVERIFY(!ConfirmModal(other));
    QCOMPARE(oNotices.Texts(), QStringList{QStringLiteral("The device ip address already exists.")});
}

void tst_DevDecoderInfo::editWithNewPassword()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CDeviceBean rec;
    QCOMPARE(pSvc->DevGetElement(301, rec), 0);
    DevDecoderInfo dlg(nullptr, false);
    dlg.SetDevInfo(&rec);
    dlg.Fields().pUser->setText(QStringLiteral("admin"));
    // A typed password is sent as typed, never "decrypted".
    dlg.Fields().pPassword->setText(QStringLiteral("enc1:typed"));
    QVERIFY(ConfirmModal(dlg));
    // Looks at what the dialog sent, because the stored record would hold the sealed form and not
    // the typed text.
    QCOMPARE(dlg.SentDevices().front().strPassword, std::string("enc1:typed"));
    // The id goes along with the edit, so record 301 is the one that changes.
    QCOMPARE(dlg.SentDevices().front().lDevId, qint64(301));
}

void tst_DevDecoderInfo::foundDecoderFillsOneRecord()
{
    DevDecoderInfo dlg(nullptr, true);
    // Only the first found device is shown for editing; the second travels along behind the form.
    dlg.SetAddDev({Found("Found 1", "192.0.2.41", 6000), Found("Found 2", "192.0.2.42", 6001)});
    QCOMPARE(dlg.Mode(), 1);
    QCOMPARE(dlg.Fields().pName->text(), QStringLiteral("Found 1"));
    dlg.Fields().pName->setText(QStringLiteral("Hall"));
    dlg.Fields().pUser->setText(QStringLiteral("admin"));
    dlg.Fields().pPassword->setText(QStringLiteral("pw"));
    QVERIFY(ConfirmModal(dlg));
    const std::list<CDeviceBean>& sent = dlg.SentDevices();
    // Both devices are sent in the order they were found. The name typed in the form goes to the
    // first only: "Hall" replaces "Found 1", while the second keeps its found name, address and
    // port 6001. User and password are shared by both.
    QCOMPARE(int(sent.size()), 2);
    QCOMPARE(sent.front().strName, std::string("Hall"));
    QCOMPARE(sent.back().strName, std::string("Found 2"));
    QCOMPARE(sent.back().strIp, std::string("192.0.2.42"));
    QCOMPARE(sent.back().nPort, 6001);
    QCOMPARE(sent.back().strUser, std::string("admin"));
    for (const CDeviceBean& d : sent)
        QVERIFY(d.bDecoder == 1 && d.nDevType == 4);
}

void tst_DevDecoderInfo::batchChecksEachAddress()
{
    test_notices::Notices oNotices;
    const int nBefore = DecoderCount();
    DevDecoderInfo dlg(nullptr, true);
    dlg.SetBatchAddDevs({Found("A", "192.0.2.43", 6000), Found("B", "192.0.2.32", 6000)});
    // isVisibleTo() is needed because the dialog is not shown yet: isVisible() would be false for
    // any field at this point and would prove nothing.
    QVERIFY(!dlg.Fields().pName->isVisibleTo(&dlg));
    dlg.Fields().pUser->setText(QStringLiteral("admin"));
    dlg.Fields().pPassword->setText(QStringLiteral("pw"));
    QVERIFY(!ConfirmModal(dlg));
    QCOMPARE(oNotices.Texts(), QStringList{QStringLiteral("The device ip address already exists.")});
    QCOMPARE(DecoderCount(), nBefore);

    DevDecoderInfo ok(nullptr, true);
    ok.SetBatchAddDevs({Found("A", "192.0.2.43", 6000), Found("B", "192.0.2.44", 6000)});
    ok.Fields().pUser->setText(QStringLiteral("admin"));
    ok.Fields().pPassword->setText(QStringLiteral("pw"));
    QVERIFY(ConfirmModal(ok));
    // nBefore from the start of the test still holds, as the refused batch stored nothing; the two
    // free addresses make it nBefore + 2.
    QCOMPARE(DecoderCount(), nBefore + 2);
}

void tst_DevDecoderInfo::encoderDialogAddsEncoder()
{
    DevEncodeInfo dlg;
    dlg.SetAddDev(Found("Encoder", "192.0.2.45", 8000));
    QCOMPARE(dlg.Fields().pIp->text(), QStringLiteral("192.0.2.45"));
    dlg.Fields().pUser->setText(QStringLiteral("admin"));
    dlg.Fields().pPassword->setText(QStringLiteral("pw"));
    // ConfirmModal() takes a DevDecoderInfo&, so this call also needs the encoder dialog to remain
    // a kind of decoder dialog.
    QVERIFY(ConfirmModal(dlg));
    std::list<qint64> lst;
    QCOMPARE(CServiceManager::GetInstance()->DevGetDeviceList(DEVICE_TYPE_ENCODER, lst), 0);
    bool bFound = false;
    // The new device is found by its address, since the test does not know its id.
    for (qint64 id : lst) {
        CDeviceBean d;
        CServiceManager::GetInstance()->DevGetElement(id, d);
        // An encoder is stored with type 16 and no decoder flag, where the decoder dialog stores
        // type 4 with the flag set. If the address is missing from the list, bFound stays false
        // and the test fails.
        if (d.strIp == "192.0.2.45")
            bFound = d.nDevType == 16 && d.bDecoder == 0;
    }
    QVERIFY(bFound);
}

QTEST_MAIN(tst_DevDecoderInfo)
#include "tst_devdecoder_info.moc"
