/*
 * Starts the service layer once on a temporary site with a single decoder wall, then opens the
 * stream dialog against it in each test. Every modal run goes through ExecWith, which queues the
 * test's clicks or keys before entering the dialog's event loop and hands back the result code.
 * Whether an auto stream entry is offered depends on the wall capability, which the tests set
 * through a test seam before they construct the dialog. That setting and injected failures live in
 * the service, outside the dialog, so cleanup resets both after each test.
 */
#include "widgets/inputs/playselectstream.h"

#include "framework/popinfo.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// One decoder driving one wall.
const char kSite[] = R"({
  "format": "wallclient-site", "version": 1, "name": "streams",
  "organisations": [ {"id": 1, "parent": 0, "name": "Root"} ],
  "devices": [
    {"id": 31, "org": 1, "name": "Decoder", "kind": 4, "channels": [ {"no": 1, "name": "Out 1", "type": 1} ]}
  ],
  "walls": [
    {"id": 1, "name": "Wall", "device": 31, "rows": 1, "columns": 1, "screens": [ {"screen": 1, "output": 1} ]}
  ]
})";

// Runs the dialog modally; action runs inside its event loop.
int ExecWith(PlaySelectStream& dlg, std::function<void()> action)
{
    // The timer is queued before exec() and fires only once the modal loop runs, so the action
    // finds the dialog already visible. A failing QVERIFY in here returns from the lambda alone:
    // the action is skipped and the second timer ends the dialog.
    QTimer::singleShot(0, &dlg, [&dlg, action] {
        QVERIFY(dlg.isVisible());
        action();
    });
    // Nothing left running if the action does not end the dialog.
    QTimer::singleShot(3000, &dlg, [&dlg] { dlg.done(-1); });
    // The fallback's -1 equals neither Accepted (1) nor Rejected (0), so a dialog that had to be
    // ended by the timer fails the caller's result check.
    return dlg.exec();
}

} // namespace

class tst_PlaySelectStream : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void form();
    void offeredStreams_data();
    void offeredStreams();
    void chooseAndConfirm_data();
    void chooseAndConfirm();
    void cancelAndClose_data();
    void cancelAndClose();
    void enterPressesOk();
    void okWithoutEntryStaysOpen();

private:
    QComboBox* Combo(PlaySelectStream& dlg) { return dlg.findChild<QComboBox*>(QStringLiteral("cbxStream")); }

    QTemporaryDir m_dir;
};

void tst_PlaySelectStream::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString site = m_dir.filePath(QStringLiteral("site.json"));
    QFile file(site);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(kSite);
    // Closing flushes the JSON to disk before the service is pointed at the file by its path.
    file.close();
    svc_test::SetDataPath(m_dir.path() + QStringLiteral("/"));
    svc_test::SetSiteFile(site);
    QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0);
}

void tst_PlaySelectStream::cleanupTestCase()
{
    // m_dir is a member and is removed only when the test object dies, so the service shuts down
    // while its data directory still exists.
    PopInfo::ReleaseInstance();
    CServiceManager::GetInstance()->CleanupService();
    CServiceManager::DelInstance();
    svc_test::SetDataPath(QString());
    svc_test::SetSiteFile(QString());
}

void tst_PlaySelectStream::cleanup()
{
    // Runs after every data row, even one that failed. A row that turned auto stream on therefore
    // does not give the next test a fourth entry and a different preselection.
    svc_test::ClearFailures();
    QCOMPARE(svc_test::SetWallAutoStream(false), 0);
}

void tst_PlaySelectStream::form()
{
    PlaySelectStream dlg(nullptr);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Select Stream"));
    QCOMPARE(dlg.size(), QSize(331, 194));
    QVERIFY(dlg.findChild<QPushButton*>(QStringLiteral("btnOk")));
    // Object names are matched with case, so this pair of lookups pins the exact spelling.
    QVERIFY(!dlg.findChild<QPushButton*>(QStringLiteral("btnOK")));
    QVERIFY(dlg.findChild<QPushButton*>(QStringLiteral("btnCancel")));
    QCOMPARE(dlg.findChild<QLabel*>(QStringLiteral("label"))->text(), QStringLiteral("Stream Type"));
    QComboBox* combo = Combo(dlg);
    QCOMPARE(combo->minimumWidth(), 150);
    QVERIFY(qobject_cast<QListView*>(combo->view()));
    // QDialog clicks its default button on Return, which is what enterPressesOk relies on.
    QVERIFY(dlg.findChild<QPushButton*>(QStringLiteral("btnOk"))->isDefault());
}

void tst_PlaySelectStream::offeredStreams_data()
{
    QTest::addColumn<bool>("autoStream");
    QTest::addColumn<bool>("failCall");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QVariantList>("types");
    QTest::addColumn<int>("current");

    const QStringList three{"Main", "Sub", "Third"};
    const QVariantList threeTypes{0, 1, 2};
    // The auto stream entry sits at index 3 but carries type 10, so an index must not be taken for
    // a stream type. It is also the preselected entry when offered.
    QTest::newRow("decoders with auto stream")
        << true << false << QStringList{"Main", "Sub", "Third", "AutoStream"} << QVariantList{0, 1, 2, 10} << 3;
    QTest::newRow("decoders without") << false << false << three << threeTypes << 0;
    // The wall does have auto stream here, but the query fails, and the dialog falls back to the
    // same three entries as a wall without it.
    QTest::newRow("capability unreadable") << true << true << three << threeTypes << 0;
}

void tst_PlaySelectStream::offeredStreams()
{
    QFETCH(bool, autoStream);
    QFETCH(bool, failCall);
    QFETCH(QStringList, names);
    QFETCH(QVariantList, types);
    QFETCH(int, current);

    QCOMPARE(svc_test::SetWallAutoStream(autoStream), 0);
    // The failure has to be armed before the constructor, because the entries are checked straight
    // after construction, before the dialog is opened.
    if (failCall)
        svc_test::FailOperation("VideoWallGetCap", 1, 1);
    PlaySelectStream dlg(nullptr);
    QComboBox* combo = Combo(dlg);
    QStringList shown;
    QVariantList data;
    for (int i = 0; i < combo->count(); ++i) {
        shown << combo->itemText(i);
        data << combo->itemData(i);
    }
    QCOMPARE(shown, names);
    QCOMPARE(data, types);
    QCOMPARE(combo->currentIndex(), current);

    // An immediate OK returns the preselected stream.
    QCOMPARE(ExecWith(dlg, [&dlg] { QTest::mouseClick(dlg.findChild<QPushButton*>("btnOk"), Qt::LeftButton); }),
             int(QDialog::Accepted));
    // With auto stream, current is 3 and types.at(3) is 10, so the expected result is 10 and not
    // the index.
    QCOMPARE(dlg.GetStream(), types.at(current).toInt());
}

void tst_PlaySelectStream::chooseAndConfirm_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("stream");
    QTest::newRow("main") << 0 << 0;
    QTest::newRow("sub") << 1 << 1;
    QTest::newRow("third") << 2 << 2;
    QTest::newRow("auto") << 3 << 10;
}

void tst_PlaySelectStream::chooseAndConfirm()
{
    QFETCH(int, index);
    QFETCH(int, stream);
    // Without auto stream the list ends at index 2 and the last data row would have nothing to
    // select.
    QCOMPARE(svc_test::SetWallAutoStream(true), 0);
    PlaySelectStream dlg(nullptr);
    const int result = ExecWith(dlg, [this, &dlg, index] {
        Combo(dlg)->setCurrentIndex(index);
        QTest::mouseClick(dlg.findChild<QPushButton*>("btnOk"), Qt::LeftButton);
    });
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(dlg.GetStream(), stream);
}

void tst_PlaySelectStream::cancelAndClose_data()
{
    QTest::addColumn<bool>("titleBarClose");
    QTest::newRow("cancel button") << false;
    QTest::newRow("title bar close") << true;
}

void tst_PlaySelectStream::cancelAndClose()
{
    QFETCH(bool, titleBarClose);
    PlaySelectStream dlg(nullptr);
    const int result = ExecWith(dlg, [this, &dlg, titleBarClose] {
        // Another entry is picked first, so the test covers leaving after a choice was made, not
        // just an untouched dialog.
        Combo(dlg)->setCurrentIndex(2);
        if (titleBarClose)
            dlg.OnCloseWindow();
        else
            QTest::mouseClick(dlg.findChild<QPushButton*>("btnCancel"), Qt::LeftButton);
    });
    // 0 is QDialog::Rejected; the close path has to give the same code as the button.
    QCOMPARE(result, 0);
}

void tst_PlaySelectStream::enterPressesOk()
{
    PlaySelectStream dlg(nullptr);
    const int result = ExecWith(dlg, [this, &dlg] {
        // Entry 1 differs from the preselected 0, so the stream check below shows that the choice
        // was taken over.
        Combo(dlg)->setCurrentIndex(1);
        QTest::keyClick(&dlg, Qt::Key_Return);
    });
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(dlg.GetStream(), 1);
}

void tst_PlaySelectStream::okWithoutEntryStaysOpen()
{
    PlaySelectStream dlg(nullptr);
    QList<PopMsg> shown;
    // The receiver is the test object, which outlives this function, while the lambda holds a
    // reference to the local list. The connection therefore has to be cut by hand before the list
    // goes out of scope.
    const QMetaObject::Connection connection = connect(PopInfo::GetInstance(), &PopInfo::already_show_msg,
                                                       this, [&shown](PopMsg& msg) { shown << msg; });
    bool stillOpen = false;
    const int result = ExecWith(dlg, [this, &dlg, &stillOpen] {
        Combo(dlg)->setCurrentIndex(-1);
        // With nothing selected GetStream gives 0, the same value as for Main, so its result alone
        // cannot tell the two apart.
        QCOMPARE(dlg.GetStream(), 0);
        QTest::mouseClick(dlg.findChild<QPushButton*>("btnOk"), Qt::LeftButton);
        // Read inside the loop, after the click and before reject() hides the dialog.
        stillOpen = dlg.isVisible();
        dlg.reject();
    });
    // Comes before the checks because a failing QVERIFY or QCOMPARE returns at once and would
    // leave the connection in place.
    disconnect(connection);
    QVERIFY(stillOpen);
    QCOMPARE(result, int(QDialog::Rejected));
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).lType, 1);
    QCOMPARE(shown.at(0).strMsg, QStringLiteral("Please select a stream."));
}

QTEST_MAIN(tst_PlaySelectStream)
#include "tst_playselectstream.moc"
