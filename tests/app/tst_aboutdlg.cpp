// The About dialog: the legal notice as plain text, as a link or absent, its
// text never taken as markup; the mobile application code; the build line a
// double click reveals; the ways the dialog closes.

#include "app/dialogs/aboutdlg.h"
#include "app/frame/frametitle.h"
#include "framework/popinfo.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"

#include "app_test_env.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QUrl>
#include <QtTest>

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

private:
    QTemporaryDir m_oDir;
    AboutInfo m_oInfo;
    QList<QUrl> m_lstOpened;
    bool m_bOpenResult = true;
};

void tst_AboutDlg::initTestCase()
{
    QVERIFY(m_oDir.isValid());
    QCOMPARE(app_test::StartDemoService(m_oDir.path()), 0);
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
    m_oInfo = AboutInfo();
    m_oInfo.strProductName = QStringLiteral("Wall Client");
    m_oInfo.strNoticeText = strText;
    m_oInfo.strNoticeLink = strLink;
    AboutDlg oDlg;
    QCOMPARE(oDlg.Form("AboutNoticeIcon")->isHidden(), !bLabel);
    QCOMPARE(oDlg.NoticeLabel() != nullptr, bLabel);
    if (!bLabel)
        return;
    QLabel* pLabel = oDlg.NoticeLabel();
    if (strLink.isEmpty()) {
        QCOMPARE(pLabel->textFormat(), Qt::PlainText);
        QCOMPARE(pLabel->text(), strShown);
    } else {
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
    PopInfo::ReleaseInstance();
    connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this,
            [&lstNotices](PopMsg& msg) { lstNotices.append(msg.strMsg); });
    AboutDlg oDlg;
    emit oDlg.NoticeLabel()->linkActivated(m_oInfo.strNoticeLink);
    QCOMPARE(m_lstOpened, QList<QUrl>{QUrl(QStringLiteral("https://example.com/notice"))});
    QVERIFY(lstNotices.isEmpty());
    m_bOpenResult = false;
    emit oDlg.NoticeLabel()->linkActivated(m_oInfo.strNoticeLink);
    m_bOpenResult = true;
    QCOMPARE(lstNotices, QStringList{QStringLiteral("Failed to open the file.")});
    disconnect(PopInfo::GetInstance(), nullptr, this, nullptr);
}

void tst_AboutDlg::mobileApp_data()
{
    QTest::addColumn<int>("nFlag");
    QTest::newRow("none") << 0;
    QTest::newRow("one") << 1;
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
    const AboutInfo oInfo = AboutDlg::ReadInfo();
    AboutDlg::SetInfoReader([this]() { return m_oInfo; });
    QCOMPARE(oInfo.strVersion, QStringLiteral(WC_PROJECT_VERSION));
    QVERIFY(!oInfo.strVersion.isEmpty());
    QVERIFY(!oInfo.strProductName.isEmpty());
}

void tst_AboutDlg::shippedFiles_data()
{
    QTest::addColumn<QString>("strFile");
    QTest::addColumn<QByteArray>("magic");
    QTest::newRow("About logo") << "res/custom/logo.png" << QByteArray("\x89PNG");
    QTest::newRow("user manual") << "User_Manual_Eng.pdf" << QByteArray("%PDF-");
    QTest::newRow("open source notices") << "User_Manual_Source_Notices.pdf" << QByteArray("%PDF-");
}

void tst_AboutDlg::shippedFiles()
{
    // What the About dialog and the help menu open lies beside the program.
    QFETCH(QString, strFile);
    QFETCH(QByteArray, magic);
    QFile file(QStringLiteral(WC_BIN_DIR "/") + strFile);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    QVERIFY(file.size() > 100);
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
    QVERIFY(pOk->isDefault());
    QTimer::singleShot(0, &oDlg, [&]() {
        if (nWay == 0)
            pOk->click();
        else
            QTest::keyClick(&oDlg, Qt::Key_Return);
    });
    bool bGuard = false;
    QTimer::singleShot(30000, &oDlg, [&]() { bGuard = true; oDlg.reject(); }); // never needed
    oDlg.exec();
    QVERIFY(!bGuard); // closed by the button or the key, not by the guard
}

QTEST_MAIN(tst_AboutDlg)
#include "tst_aboutdlg.moc"
