// Forms refuse to save while a typed field holds an unfinished entry (a
// number below its range): the rule is told, the field keeps the focus and
// what was typed, and nothing reaches the service.

#include "devmgr/devdecoder_info.h"
#include "devmgr/devinfo.h"

#include "svc/servicemanager.h"
#include "widgets/inputs/customedit.h"
#include "widgets/inputs/ipaddress.h"

#include "tests/demo_service.h"
#include "tests/notices_capture.h"

#include <QPushButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Opens an add or edit dialog, types a port below the range, presses OK and checks that the dialog
// stays as it was and the service's records don't change. Each data row carries a function that
// makes the dialog, not the dialog itself, because Qt Test runs the _data function before init()
// has started the service. The test body calls that function, so each row gets its own dialog on a
// newly started service. Only the edit row supplies fnStoredPort, and its presence turns on the
// checks of the stored record and the corrected save.
void Fill(const DevFields& f, const QString& port)
{
    // The other fields get usable values, so the port is the only entry that can stop the save.
    // The rows pass an empty port here and the test types the bad one later.
    f.pName->setText(QStringLiteral("Hall 2"));
    f.pIp->Clear();
    f.pIp->setText(QStringLiteral("192.0.2.44"));
    f.pPort->setText(port);
    f.pUser->setText(QStringLiteral("admin"));
    f.pPassword->setText(QStringLiteral("pw"));
}

// Stores a decoder with port 6000 for the edit row and gives its id, or -1 when the service
// refuses it.
qint64 AddDecoder()
{
    CDeviceBean dev;
    dev.strName = "Decoder 7";
    dev.strIp = "192.0.2.47";
    dev.nPort = 6000;
    dev.strUser = "deco";
    dev.strPassword = "Real#1";
    dev.bDecoder = 1;
    std::list<CDeviceBean> lst{dev};
    if (CServiceManager::GetInstance()->DevAddElement(lst) != 0)
        return -1;
    // The service writes the new id into the list's element, so it is read from there; the local
    // dev is only the source of the copy.
    return lst.front().lDevId;
}

// A form under test: the dialog, the field given the bad entry, and the
// stored record's port (-1 for an add dialog, which stores nothing itself).
struct Form
{
    std::unique_ptr<DevFormDialog> pDialog;
    // Points into pDialog and is not owned, so it is valid only as long as the dialog.
    CustomEdit* pField = nullptr;
    // Left empty by the add rows; test it before calling, as calling an empty std::function
    // throws.
    std::function<int()> fnStoredPort;
};

using MakeForm = std::function<Form()>;

// Reads the record anew at each call; -1 can't be mistaken for a port.
int StoredPort(qint64 lDevId)
{
    CDeviceBean rec;
    return CServiceManager::GetInstance()->DevGetElement(lDevId, rec) == 0 ? rec.nPort : -1;
}

} // namespace

// Has to stand outside the namespace and before addColumn<MakeForm>(), which needs the type known
// to Qt's meta system.
Q_DECLARE_METATYPE(MakeForm)

class tst_FormEntryChecks : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void unfinishedEntryStopsTheSave_data();
    void unfinishedEntryStopsTheSave();

private:
    demo_service::Fixture m_oSvc;
};

void tst_FormEntryChecks::init()
{
    QCOMPARE(m_oSvc.Start(), 0);
    QCOMPARE(demo_service::LoginAdmin(), 0);
}

void tst_FormEntryChecks::cleanup()
{
    m_oSvc.Stop();
}

void tst_FormEntryChecks::unfinishedEntryStopsTheSave_data()
{
    QTest::addColumn<MakeForm>("make");
    QTest::addColumn<QString>("bad");
    QTest::addColumn<QString>("rule");

    // The lambda is wrapped in MakeForm explicitly because the type streamed into a row must match
    // the column's type, and a bare lambda has a type of its own.
    QTest::newRow("device add, port 0") << MakeForm([] {
        Form f;
        auto* pDlg = new DevInFo{CDeviceBean()};
        f.pDialog.reset(pDlg);
        Fill(pDlg->Fields(), QString());
        f.pField = pDlg->Fields().pPort;
        return f;
    }) << "0"
                                        << "Enter a number from 1 to 65535.";
    QTest::newRow("decoder add, port 0") << MakeForm([] {
        Form f;
        auto* pDlg = new DevDecoderInfo(nullptr, true);
        f.pDialog.reset(pDlg);
        Fill(pDlg->Fields(), QString());
        f.pField = pDlg->Fields().pPort;
        return f;
    }) << "0"
                                         << "Enter a number from 1 to 65535.";
    // "00" also has the value 0, but the test later compares the field's text, so it would show
    // the entry being rewritten as "0".
    QTest::newRow("decoder edit, port 00") << MakeForm([] {
        Form f;
        const qint64 lId = AddDecoder();
        CDeviceBean rec;
        CServiceManager::GetInstance()->DevGetElement(lId, rec);
        auto* pDlg = new DevDecoderInfo(nullptr, false);
        pDlg->SetDevInfo(&rec);
        f.pDialog.reset(pDlg);
        f.pField = pDlg->Fields().pPort;
        // The id is captured by value because this function is called after the factory has
        // returned.
        f.fnStoredPort = [lId] { return StoredPort(lId); };
        return f;
    }) << "00"
                                           << "Enter a number from 1 to 65535.";
}

void tst_FormEntryChecks::unfinishedEntryStopsTheSave()
{
    QFETCH(MakeForm, make);
    QFETCH(QString, bad);
    QFETCH(QString, rule);

    Form f = make();
    // Counted after make(), since the edit row's factory adds a decoder itself; counted earlier,
    // the comparison below would be off by one.
    const int nDecoders = [] {
        std::list<qint64> lst;
        CServiceManager::GetInstance()->DevGetDeviceList(DEVICE_TYPE_DECODER, lst);
        return int(lst.size());
    }();
    QVERIFY(f.pDialog && f.pField);
    const int nPortBefore = f.fnStoredPort ? f.fnStoredPort() : -1;
    f.pDialog->show();
    f.pField->setText(bad);
    // Both recorders start just before the click, so what they hold comes from this one attempt to
    // save.
    test_notices::Notices oNotices;
    QSignalSpy spyTold(f.pField, &CustomEdit::sigInputRefused);
    f.pDialog->OkButton()->click();

    QVERIFY(f.pDialog->isVisible());
    QVERIFY(f.pDialog->result() != QDialog::Accepted);
    QCOMPARE(oNotices.Texts(), QStringList{rule});
    QCOMPARE(spyTold.count(), 1);
    QCOMPARE(f.pField->text(), bad);
    // focusWidget() names the dialog's focused child even when the window isn't the active one,
    // which hasFocus() would need.
    QCOMPARE(f.pDialog->focusWidget(), static_cast<QWidget*>(f.pField));
    QVERIFY(f.pField->property("inputError").toBool());
    if (f.fnStoredPort)
        QCOMPARE(f.fnStoredPort(), nPortBefore);
    std::list<qint64> lst;
    CServiceManager::GetInstance()->DevGetDeviceList(DEVICE_TYPE_DECODER, lst);
    QCOMPARE(int(lst.size()), nDecoders);

    // Corrected, the edit form goes on to its own checks and stores.
    if (f.fnStoredPort) {
        // Within the range and different from the stored 6000, so reading 6001 back proves that
        // this save went through.
        f.pField->setText(QStringLiteral("6001"));
        f.pDialog->OkButton()->click();
        QCOMPARE(f.fnStoredPort(), 6001);
    }
}

QTEST_MAIN(tst_FormEntryChecks)
#include "tst_form_entrychecks.moc"
