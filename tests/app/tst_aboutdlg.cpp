// The About dialog: the legal notice as plain text, as a link or absent, its
// text never taken as markup; the mobile application code; the build line a
// double click reveals; the ways the dialog closes; the open-source notices
// it opens, naming each library with its licence.

#include "app/dialogs/aboutdlg.h"
#include "app/dialogs/sourcenoticesdlg.h"
#include "app/frame/frametitle.h"
#include "framework/popinfo.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"

#include "app_test_env.h"

#include <QLabel>
#include <QApplication>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QUrl>
#include <QtTest>

// Drives the About dialog with made-up contents: initTestCase() puts in a reader that answers
// m_oInfo and a link opener that records the address and answers m_bOpenResult. A test therefore
// fills m_oInfo first and builds its AboutDlg afterwards. The dialogs that run modally are
// operated by timers queued beforehand, with a 30-second guard against a hang. versionOfTheBuild()
// takes the reader out for a moment to reach the real one, and shippedFiles() looks at files on
// disk instead of the dialog.
class tst_AboutDlg : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void notice_data();
    void notice();
    void linkOpens();
    void mobileApp_data();
    void mobileApp();
    void buildLine();
    void closes_data();
    void closes();
    void versionOfTheBuild();
    void shippedFiles_data();
    void shippedFiles();
    void sourceNotices_data();
    void sourceNotices();

private:
    // Opens the notices through the About dialog's link and answers their
    // table's rows (name, licence, use) and the texts above it.
    void ReadSourceNotices(QList<QStringList>& lstRows, QString& strTexts);

    // Data folder of the demo service; it is deleted with the test object, after cleanupTestCase()
    // has stopped the service.
    QTemporaryDir m_oDir;
    // The reader hands out a copy of this at the moment it is called, so a change made later does
    // not reach a copy already taken.
    AboutInfo m_oInfo;
    QList<QUrl> m_lstOpened;
    // What the replaced opener answers: true stands for an opened link, false for a failure. Tests
    // leave it true for the next one.
    bool m_bOpenResult = true;
};

void tst_AboutDlg::initTestCase()
{
    QVERIFY(m_oDir.isValid());
    QCOMPARE(app_test::StartDemoService(m_oDir.path()), 0);
    // Both replacements capture this object, so cleanupTestCase() has to take them out again
    // before it goes away.
    AboutDlg::SetInfoReader([this]() { return m_oInfo; });
    FrameTitle::SetUrlOpener([this](const QUrl& url) {
        m_lstOpened.append(url);
        return m_bOpenResult;
    });
}

void tst_AboutDlg::cleanupTestCase()
{
    AboutDlg::SetInfoReader(nullptr);
    FrameTitle::SetUrlOpener(nullptr);
    PopInfo::ReleaseInstance();
    CServiceManager::GetInstance()->CleanupService();
}

void tst_AboutDlg::notice_data()
{
    QTest::addColumn<QString>("strText");
    QTest::addColumn<QString>("strLink");
    QTest::addColumn<bool>("bLabel");
    QTest::addColumn<QString>("strShown"); // what the operator reads
    // A link without a text is not enough for a notice: neither the icon nor the label may appear.
    QTest::newRow("none") << QString() << QStringLiteral("https://example.com") << false << QString();
    QTest::newRow("plain") << QStringLiteral("Licence terms") << QString() << true << QStringLiteral("Licence terms");
    QTest::newRow("markup in plain text") << QStringLiteral("<b>&") << QString() << true << QStringLiteral("<b>&");
    QTest::newRow("markup in a link") << QStringLiteral("<b>&") << QStringLiteral("https://example.com/?a=1&b=<2>")
                                      << true << QStringLiteral("<b>&");
}

void tst_AboutDlg::notice()
{
    QFETCH(QString, strText);
    QFETCH(QString, strLink);
    QFETCH(bool, bLabel);
    QFETCH(QString, strShown);
    // Starts from empty contents, because the member still holds what the previous row or test put
    // there.
    m_oInfo = AboutInfo();
    m_oInfo.strProductName = QStringLiteral("Wall Client");
    m_oInfo.strNoticeText = strText;
    m_oInfo.strNoticeLink = strLink;
    AboutDlg oDlg;
    QCOMPARE(oDlg.Form("AboutNoticeIcon")->isHidden(), !bLabel);
    QCOMPARE(oDlg.NoticeLabel() != nullptr, bLabel);
    // There is no label to look at in this case; the checks below would use a null pointer.
    if (!bLabel)
        return;
    QLabel* pLabel = oDlg.NoticeLabel();
    if (strLink.isEmpty()) {
        // With this format QLabel shows "<b>&" character by character instead of guessing whether
        // it is rich text.
        QCOMPARE(pLabel->textFormat(), Qt::PlainText);
        QCOMPARE(pLabel->text(), strShown);
    } else {
        // Rendering the label's HTML gives the text as it is read. Had "<b>" gone in unescaped, it
        // would be taken as a tag and be missing from the plain text.
        QTextDocument oDoc;
        oDoc.setHtml(pLabel->text());
        QCOMPARE(oDoc.toPlainText().trimmed(), strShown);
        QVERIFY(pLabel->text().contains(QStringLiteral("href = \"%1\"").arg(strLink.toHtmlEscaped())));
    }
}

void tst_AboutDlg::linkOpens()
{
    m_oInfo = AboutInfo();
    m_oInfo.strNoticeText = QStringLiteral("Notice");
    m_oInfo.strNoticeLink = QStringLiteral("https://example.com/notice");
    m_lstOpened.clear();
    QStringList lstNotices;
    // Drops the old instance before connecting, since a connection made to it would be lost with
    // it.
    PopInfo::ReleaseInstance();
    connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this,
            [&lstNotices](PopMsg& msg) { lstNotices.append(msg.strMsg); });
    AboutDlg oDlg;
    // Raises the label's signal directly, so the test does not depend on where the link is drawn.
    emit oDlg.NoticeLabel()->linkActivated(m_oInfo.strNoticeLink);
    QCOMPARE(m_lstOpened, QList<QUrl>{QUrl(QStringLiteral("https://example.com/notice"))});
    QVERIFY(lstNotices.isEmpty());
    m_bOpenResult = false;
    emit oDlg.NoticeLabel()->linkActivated(m_oInfo.strNoticeLink);
    // Set back before the comparison, because a failing QCOMPARE leaves the function at once and
    // later tests would inherit the false.
    m_bOpenResult = true;
    // One message in all: the successful opening added none, the failed one added this.
    QCOMPARE(lstNotices, QStringList{QStringLiteral("Failed to open the file.")});
    // The connected lambda refers to the local lstNotices, which ends with this function, while
    // the test object lives on.
    disconnect(PopInfo::GetInstance(), nullptr, this, nullptr);
}

void tst_AboutDlg::mobileApp_data()
{
    QTest::addColumn<int>("nFlag");
    QTest::newRow("none") << 0;
    QTest::newRow("one") << 1;
    // The flag is not limited to 0 and 1: 7 has to show the code just as 1 does.
    QTest::newRow("any other value") << 7;
}

void tst_AboutDlg::mobileApp()
{
    QFETCH(int, nFlag);
    m_oInfo = AboutInfo();
    m_oInfo.nMobileApp = nFlag;
    AboutDlg oDlg;
    QCOMPARE(oDlg.Form("lblApp")->isHidden(), nFlag == 0);
    QCOMPARE(oDlg.Form("QRCode")->isHidden(), nFlag == 0);
}

void tst_AboutDlg::buildLine()
{
    m_oInfo = AboutInfo();
    m_oInfo.strProductName = QStringLiteral("Wall Client");
    m_oInfo.strVersion = QStringLiteral("V1.2.3");
    AboutDlg oDlg;
    QCOMPARE(oDlg.windowTitle(), QStringLiteral("About Wall Client"));
    QCOMPARE(static_cast<QLabel*>(oDlg.Form("lblAppName"))->text(), QStringLiteral("Wall Client"));
    QCOMPARE(static_cast<QLabel*>(oDlg.Form("lblOutVer"))->text(), QStringLiteral("V1.2.3"));
    QLabel* pBuild = static_cast<QLabel*>(oDlg.Form("lblBuildTime"));
    QVERIFY(pBuild->text().contains(QLatin1String(" Built on ")));
    QVERIFY(pBuild->isHidden());
    // Measured before and after the build line appears: revealing it must not resize the dialog.
    QCOMPARE(oDlg.size(), QSize(424, 240));
    // A single click reveals nothing; a double click on the version does.
    QTest::mouseClick(oDlg.Form("lblOutVer"), Qt::LeftButton);
    QVERIFY(pBuild->isHidden());
    QTest::mouseDClick(oDlg.Form("lblVersion"), Qt::LeftButton);
    QVERIFY(!pBuild->isHidden());
    QCOMPARE(oDlg.size(), QSize(424, 240));
}

void tst_AboutDlg::versionOfTheBuild()
{
    // The service's own reader: the version of this build, never empty.
    AboutDlg::SetInfoReader(nullptr);
    // With no replacement set, this asks the program's own reader.
    const AboutInfo oInfo = AboutDlg::ReadInfo();
    // The replacement goes back in before the checks, as a failing check returns early and the
    // following tests rely on m_oInfo.
    AboutDlg::SetInfoReader([this]() { return m_oInfo; });
    QCOMPARE(oInfo.strVersion, QStringLiteral(WC_PROJECT_VERSION));
    QVERIFY(!oInfo.strVersion.isEmpty());
    QVERIFY(!oInfo.strProductName.isEmpty());
}

void tst_AboutDlg::shippedFiles_data()
{
    QTest::addColumn<QString>("strFile");
    QTest::addColumn<QByteArray>("magic");
    // The hex escape ends at "P", which is no hex digit, so this is four bytes: 0x89, "P", "N",
    // "G".
    QTest::newRow("About logo") << "res/custom/logo.png" << QByteArray("\x89PNG");
    QTest::newRow("user manual") << "User_Manual_Eng.pdf" << QByteArray("%PDF-");
    QTest::newRow("open source notices") << "User_Manual_Source_Notices.pdf" << QByteArray("%PDF-");
}

void tst_AboutDlg::shippedFiles()
{
    // What the About dialog and the help menu open lies beside the program.
    QFETCH(QString, strFile);
    QFETCH(QByteArray, magic);
    // The path is built from the program's output folder, so the test's working directory does not
    // matter.
    QFile file(QStringLiteral(WC_BIN_DIR "/") + strFile);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    QVERIFY(file.size() > 100);
    // Compares just the leading bytes; a file shorter than the signature fails here too.
    QVERIFY(file.read(magic.size()) == magic);
}

void tst_AboutDlg::closes_data()
{
    QTest::addColumn<int>("nWay");
    QTest::newRow("OK") << 0;
    QTest::newRow("Enter") << 1;
}

void tst_AboutDlg::closes()
{
    QFETCH(int, nWay);
    m_oInfo = AboutInfo();
    AboutDlg oDlg;
    auto* pOk = static_cast<QPushButton*>(oDlg.Form("btnOk"));
    // The "Enter" row depends on this: a dialog passes the Return key to its default button.
    QVERIFY(pOk->isDefault());
    // Queued before exec(), which blocks until the dialog closes; the timer fires inside exec()'s
    // own event loop.
    QTimer::singleShot(0, &oDlg, [&]() {
        if (nWay == 0)
            pOk->click();
        else
            QTest::keyClick(&oDlg, Qt::Key_Return);
    });
    // If neither way closed the dialog, exec() would never return; after 30 seconds the guard
    // rejects it and the check below fails instead.
    bool bGuard = false;
    QTimer::singleShot(30000, &oDlg, [&]() { bGuard = true; oDlg.reject(); }); // never needed
    oDlg.exec();
    QVERIFY(!bGuard); // closed by the button or the key, not by the guard
}

// A failing check in here returns from this helper alone, so the caller has to ask whether the
// test has failed before it uses the results.
void tst_AboutDlg::ReadSourceNotices(QList<QStringList>& lstRows, QString& strTexts)
{
    m_oInfo = AboutInfo();
    m_oInfo.strNoticeText = QStringLiteral("Notice");
    AboutDlg oDlg;
    QLabel* pLink = oDlg.SourceNoticesLabel();
    QVERIFY(pLink);
    QCOMPARE(pLink, oDlg.Form("lblSourceNotices"));
    QVERIFY(!pLink->isHidden());
    QTextDocument oDoc;
    oDoc.setHtml(pLink->text());
    // The label holds markup for its link, so the text is compared after rendering.
    QCOMPARE(oDoc.toPlainText(), QStringLiteral("Open-source notices"));
    bool bSeen = false;
    // Has to be queued before the link is activated below: the notices open as a modal dialog, and
    // this runs while that dialog is up.
    QTimer::singleShot(0, &oDlg, [&]() {
        auto* pNotices = qobject_cast<SourceNoticesDlg*>(QApplication::activeModalWidget());
        if (!pNotices)
            return;
        bSeen = true;
        QTableWidget* pTable = pNotices->Table();
        for (int r = 0; r < pTable->rowCount(); ++r) {
            QStringList lstRow;
            // A cell without an item gives an empty string, so the columns keep their positions: 0
            // name, 1 licence, 2 use.
            for (int c = 0; c < pTable->columnCount(); ++c)
                lstRow << (pTable->item(r, c) ? pTable->item(r, c)->text() : QString());
            lstRows << lstRow;
        }
        for (QLabel* pLabel : pNotices->findChildren<QLabel*>())
            strTexts += pLabel->text() + QLatin1Char('\n');
        // Closes the notices, which lets the activation of the link below return.
        static_cast<QPushButton*>(pNotices->findChild<QWidget*>(QStringLiteral("btnOk")))->click();
    });
    bool bGuard = false;
    // Closes whichever modal window is up, for the case that the first timer found no notices
    // dialog or could not close it. Being tied to oDlg, it is dropped when the helper ends sooner.
    QTimer::singleShot(30000, &oDlg, [&]() {
        bGuard = true;
        if (QWidget* pModal = QApplication::activeModalWidget())
            pModal->close();
    }); // never needed
    emit pLink->linkActivated(QStringLiteral("#notices"));
    // Checked right after the activation, so the notices must have been opened and read by the
    // time it returns.
    QVERIFY(bSeen);
    QVERIFY(!bGuard);
}

void tst_AboutDlg::sourceNotices_data()
{
    // Each library the program links or loads, the data it carries and the
    // fonts of its PDFs, with the licence of its Debian copyright file.
    QTest::addColumn<QString>("strName");
    // Several entries must all occur in the same cell; for FFmpeg that means both "GPL-2+" and
    // "--enable-gpl".
    QTest::addColumn<QStringList>("lstLicence"); // all of them in its licence cell
    QTest::newRow("Qt") << "Qt 5" << QStringList{"LGPL-3"};
    QTest::newRow("Qt WebEngine") << "Qt WebEngine" << QStringList{"LGPL-3", "BSD-3-Clause"};
    QTest::newRow("FFmpeg") << "FFmpeg" << QStringList{"GPL-2+", "--enable-gpl"};
    QTest::newRow("libx264") << "libx264" << QStringList{"GPL-2+"};
    QTest::newRow("SQLite") << "SQLite" << QStringList{"public domain"};
    QTest::newRow("libsodium") << "libsodium" << QStringList{"ISC"};
    QTest::newRow("libsecret") << "libsecret" << QStringList{"LGPL-2.1+"};
    QTest::newRow("minizip") << "MiniZip" << QStringList{"zlib"};
    QTest::newRow("zlib") << "zlib" << QStringList{"zlib"};
    QTest::newRow("OpenSSL") << "OpenSSL 3" << QStringList{"Apache-2.0"};
    QTest::newRow("libjpeg-turbo") << "libjpeg-turbo" << QStringList{"IJG", "BSD-3-Clause", "zlib"};
    QTest::newRow("OpenCV") << "OpenCV" << QStringList{"Apache-2.0", "BSD-3-Clause"};
    QTest::newRow("ICU") << "ICU" << QStringList{"Unicode"};
    QTest::newRow("QCustomPlot") << "QCustomPlot" << QStringList{"GPL-3+"};
    QTest::newRow("flite") << "Flite" << QStringList{"BSD-style"};
    QTest::newRow("GStreamer") << "GStreamer" << QStringList{"LGPL-2+"};
    QTest::newRow("X libraries") << "libX11" << QStringList{"MIT"};
    QTest::newRow("Leaflet") << "Leaflet" << QStringList{"BSD-2-Clause"};
    QTest::newRow("topojson-client") << "topojson-client" << QStringList{"ISC"};
    QTest::newRow("map data") << "Natural Earth" << QStringList{"ISC", "public domain"};
    QTest::newRow("Unihan") << "Unihan" << QStringList{"Unicode"};
    QTest::newRow("DejaVu") << "DejaVu Sans" << QStringList{"Bitstream Vera", "public domain"};
}

void tst_AboutDlg::sourceNotices()
{
    QFETCH(QString, strName);
    QFETCH(QStringList, lstLicence);
    QList<QStringList> lstRows;
    QString strTexts;
    ReadSourceNotices(lstRows, strTexts);
    // The helper's failed checks do not stop this function; without this the checks below would
    // run on incomplete rows and hide the first cause.
    if (QTest::currentTestFailed())
        return;
    // The program's own licence above the table.
    QVERIFY2(strTexts.contains(QLatin1String("GPL-3.0-or-later")), qPrintable(strTexts));
    QVERIFY(strTexts.contains(QLatin1String("/usr/share/common-licenses/GPL-3")));
    QList<QStringList> lstFound;
    for (const QStringList& lstRow : lstRows) {
        if (lstRow.value(0).contains(strName))
            lstFound << lstRow;
    }
    // Exactly one row may contain the name, as a case-sensitive part of its first cell. "zlib"
    // does not match "MiniZip", whereas a bare "Qt" would match both "Qt 5" and "Qt WebEngine".
    // Stopping here also keeps first() from being called on an empty list.
    QVERIFY2(lstFound.size() == 1, qPrintable(QStringLiteral("%1 rows name %2").arg(lstFound.size()).arg(strName)));
    const QStringList& lstRow = lstFound.first();
    // value() gives an empty string for a missing column, so a short row fails with its text shown
    // instead of reading out of range.
    for (const QString& strLicence : lstLicence)
        QVERIFY2(lstRow.value(1).contains(strLicence), qPrintable(lstRow.join(QLatin1String(" | "))));
    QVERIFY2(!lstRow.value(2).isEmpty(), qPrintable(lstRow.join(QLatin1String(" | "))));
    if (strName == QLatin1String("DejaVu Sans")) {
        // The PDFs whose font subsets they are.
        QVERIFY(lstRow.value(2).contains(QLatin1String("User_Manual_Eng.pdf")));
        QVERIFY(lstRow.value(2).contains(QLatin1String("User_Manual_Source_Notices.pdf")));
    }
}

QTEST_MAIN(tst_AboutDlg)
#include "tst_aboutdlg.moc"
