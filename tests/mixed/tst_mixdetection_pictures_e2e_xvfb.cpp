// The pictures of the mixed-traffic page of the running program, in English
// and in Chinese, in a real X server (xvfb-run): every live card and every
// record card shows the picture of what its type says (a pedestrian for a
// person, the non-motor vehicle of its type with its rider, the body of the
// vehicle type) and no attribute of its kind blank. With WC_SHOT_DIR set it
// saves pictures of the live tab and the person and vehicle records.
//
//   WC_SHOT_DIR=/tmp/shots/mixpics xvfb-run -a build/tests/bin/tests_mixed tst_mixdetection_pictures_e2e_xvfb

#include "app/frame/frame.h"
#include "app/login/login_dlg.h"

#include "mixed/live/mixdetection_liveform.h"
#include "mixed/live/mixdetection_livpanel.h"
#include "mixed/mixdetection_form.h"
#include "mixed/record/mixdetection_person.h"
#include "mixed/record/mixdetection_vehicle.h"
#include "mixed/record/mixdetection_videostructform.h"
#include "svc/device/device_testseam.h"
#include "svc/servicemanager.h"
#include "video/live_video_manager.h"
#include "widgets/buttons/customiconbtn.h"
#include "widgets/buttons/module_btn.h"

#include "tests/app/app_test_env.h"
#include "tests/app/dialog_login.h"
#include "tests/svc/mixed/mixed_figures.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

namespace {

const CHN_ID kChaoyang = MakeChnId(1, 203);
const CHN_ID kRoof = MakeChnId(1, 204);

// The visible labels of a card whose text is empty, by object name.
QStringList blankValues(QWidget* pCard, const QStringList& lstNames = {})
{
    QStringList out;
    for (QLabel* pLabel : pCard->findChildren<QLabel*>()) {
        const bool bValue = lstNames.isEmpty() ? pLabel->objectName() == QLatin1String("ValueLabel")
                                               : lstNames.contains(pLabel->objectName());
        if (bValue && pLabel->isVisibleTo(pCard) && pLabel->text().trimmed().isEmpty())
            out << pLabel->objectName();
    }
    return out;
}

} // namespace

class tst_MixPicturesE2e : public QObject, private app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void picturesShowTheirTypes_data();
    void picturesShowTheirTypes();

private:
    MixDetectionForm* Page() const;
    void LiveCards(const QString& strLang);
    void RecordCards(const QString& strLang);
    bool Search(MixDetectionRecordFrame* pTab);
};

void tst_MixPicturesE2e::initTestCase()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real X server (xvfb-run)");
    QVERIFY(m_oDir.isValid());
    QVERIFY(StartProgram());
    // The demo's 朝阳前门 camera starts offline: brought online.
    QCOMPARE(svc_test::SetDeviceStatus(203, 1), 0);
}

void tst_MixPicturesE2e::cleanupTestCase()
{
    EndProgram();
}

MixDetectionForm* tst_MixPicturesE2e::Page() const
{
    Frame* pFrame = m_pDlg->GetFrame();
    return pFrame ? qobject_cast<MixDetectionForm*>(pFrame->GetPage(TAB_PAGE_MIX_DETECTION)) : nullptr;
}

bool tst_MixPicturesE2e::Search(MixDetectionRecordFrame* pTab)
{
    QSignalSpy spy(pTab, &MixDetectionRecordFrame::sigQueried);
    QTest::mouseClick(pTab->QueryButton(), Qt::LeftButton);
    return spy.count() == 1 && spy.at(0).at(0).toInt() == 0;
}

void tst_MixPicturesE2e::picturesShowTheirTypes_data()
{
    QTest::addColumn<QString>("lang");
    QTest::newRow("English") << QStringLiteral("Eng");
    QTest::newRow("Chinese") << QStringLiteral("Chs");
}

void tst_MixPicturesE2e::picturesShowTheirTypes()
{
    QFETCH(QString, lang);
    if (m_pDlg->GetFrame() && m_pDlg->GetFrame()->isVisible())
        QVERIFY(app_test::LogoutWhenIdle(m_pDlg));
    QVERIFY(app_test::PickLanguage(m_pDlg, lang));
    QVERIFY(app_test::LoginThroughDialog(m_pDlg, QStringLiteral("admin"), QStringLiteral("123456")));
    Frame* pFrame = m_pDlg->GetFrame();
    pFrame->resize(pFrame->screen()->availableGeometry().size());
    QVERIFY(app_test::OpenFromHome<MixDetectionForm>(pFrame, PAGE_BTN_MIX_DETECTION, TAB_PAGE_MIX_DETECTION));
    LiveCards(lang);
    if (QTest::currentTestFailed())
        return;
    RecordCards(lang);
    pFrame->GetTabWidget()->on_tabbar_closeClicked(TAB_PAGE_MIX_DETECTION);
}

void tst_MixPicturesE2e::LiveCards(const QString& strLang)
{
    MixDetectionLiveForm* pLive = Page()->LiveForm();
    QTRY_VERIFY(pLive->isVisible());
    pLive->Video()->SetSelPane(0);
    emit pLive->ChnPanel()->play_stream(kChaoyang, 0);
    pLive->Video()->SetSelPane(1);
    emit pLive->ChnPanel()->play_stream(kRoof, 0);
    // A row with persons and non-motor vehicles, and vehicles.
    const bool bEveryKind = QTest::qWaitFor([pLive] {
        int nPersons = 0, nNonMotor = 0;
        for (const CMixSnapItem& item : pLive->PersonsNonMotor())
            ++(item.nType == MIXDETECTION_TYPE_PERSON ? nPersons : nNonMotor);
        return nPersons >= 2 && nNonMotor >= 2 && pLive->Vehicles().size() >= 3;
    }, 90000);
    QVERIFY(bEveryKind);
    QTableWidget* pTable = pLive->Table();
    const QList<CMixSnapItem> lstRow = pLive->PersonsNonMotor();
    for (int c = 0; c < lstRow.size() && c < pTable->columnCount(); ++c) {
        const CMixSnapItem& item = lstRow.at(c);
        const bool bPerson = item.nType == MIXDETECTION_TYPE_PERSON;
        const QByteArray& pic = bPerson ? item.oPersonInfo.personPicture : item.oNonMotorInfo.nonMotorPicture;
        if (!pic.isEmpty()) {
            QCOMPARE(mixed_figures::FigureOf(pic), bPerson ? QStringLiteral("pedestrian")
                                            : mixed_figures::NonMotorFigure(item.oNonMotorInfo.nonMotorType));
        }
        if (!bPerson)
            QVERIFY(!item.oNonMotorInfo.riders.isEmpty());
        QWidget* pCard = pTable->cellWidget(0, c);
        QVERIFY(pCard);
        QVERIFY2(blankValues(pCard).isEmpty(), qPrintable(blankValues(pCard).join(QLatin1Char(','))));
    }
    const QList<CStructVehicleInfo> lstVehicles = pLive->Vehicles();
    for (int c = 0; c < lstVehicles.size() && c < pTable->columnCount(); ++c) {
        const CStructVehicleInfo& v = lstVehicles.at(c);
        if (!v.vehiclePicture.isEmpty())
            QVERIFY2(mixed_figures::FigureOf(v.vehiclePicture) == mixed_figures::VehicleFigure(v.vehicleType),
                     qPrintable(QStringLiteral("%1: %2").arg(v.vehicleType).arg(mixed_figures::FigureOf(v.vehiclePicture))));
        QWidget* pCard = pTable->cellWidget(1, c);
        QVERIFY(pCard);
        QVERIFY2(blankValues(pCard).isEmpty(), qPrintable(blankValues(pCard).join(QLatin1Char(','))));
    }
    QTest::qWait(800); // the pictures reach the screen; no signal says so
    Shot(QStringLiteral("mixpics_live_%1.png").arg(strLang));
    // The cards alone, the vehicle row under the window's edge included.
    if (!m_strShots.isEmpty())
        QVERIFY(pTable->grab().save(QDir(m_strShots).filePath(QStringLiteral("mixpics_live_cards_%1.png").arg(strLang))));
    pLive->Video()->CloseAllPanes();
}

void tst_MixPicturesE2e::RecordCards(const QString& strLang)
{
    QTabWidget* pTabs = Page()->TabWidget();
    pTabs->setCurrentIndex(1);
    MixDetectionVideoStructForm* pRecords = Page()->RecordForm();
    QTRY_VERIFY(pRecords->isVisible());

    // The "Person" tab: non-motor vehicles with their riders.
    MixDetectionPerson* pPersons = pRecords->PersonPage();
    QTest::mouseClick(pRecords->PersonButton(), Qt::LeftButton);
    QTest::mouseClick(pPersons->QuickButton(3), Qt::LeftButton);
    QVERIFY(Search(pPersons));
    QVERIFY(pPersons->RecordCount() >= 5);
    const int nPersonColumns = pPersons->Columns();
    for (int i = 0; i < pPersons->Records().size(); ++i) {
        const CStructNoMotorVheicleRecordLogInfo& r = pPersons->Records().at(i);
        QVERIFY(!r.riders.isEmpty());
        if (!r.nonMotorPicture.isEmpty())
            QCOMPARE(mixed_figures::FigureOf(r.nonMotorPicture), mixed_figures::NonMotorFigure(r.nonMotorType));
        QWidget* pCard = pPersons->Table()->cellWidget(i / nPersonColumns, i % nPersonColumns);
        QVERIFY(pCard);
        const QStringList lstBlank = blankValues(pCard, {"AgeLab", "GenderLab", "CoatLab", "TrousersLab"});
        QVERIFY2(lstBlank.isEmpty(), qPrintable(lstBlank.join(QLatin1Char(','))));
    }
    QTest::qWait(300); // the cards reach the screen; no signal says so
    Shot(QStringLiteral("mixpics_records_person_%1.png").arg(strLang));

    // Vehicles: each drawn as its type's body (a bus as a bus), every card
    // with its plate and make.
    MixDetectionVehicle* pVehicles = pRecords->VehiclePage();
    QTest::mouseClick(pRecords->VehicleButton(), Qt::LeftButton);
    QTest::mouseClick(pVehicles->QuickButton(3), Qt::LeftButton);
    QVERIFY(Search(pVehicles));
    QVERIFY(pVehicles->RecordCount() >= 5);
    for (const CStructVehicleRecordLogInfo& r : pVehicles->Records()) {
        QVERIFY(!r.plateNo.empty());
        QString strMake;
        QCOMPARE(CServiceManager::GetInstance()->VehicleGetCarLogoName(r.logoCode, strMake), 0);
        if (!r.vehiclePicture.isEmpty())
            QVERIFY2(mixed_figures::FigureOf(r.vehiclePicture) == mixed_figures::VehicleFigure(r.vehicleType),
                     qPrintable(QStringLiteral("%1: %2").arg(r.vehicleType).arg(mixed_figures::FigureOf(r.vehiclePicture))));
    }
    QTest::qWait(300); // the cards reach the screen; no signal says so
    Shot(QStringLiteral("mixpics_records_vehicle_%1.png").arg(strLang));
    pTabs->setCurrentIndex(0);
}

QTEST_MAIN(tst_MixPicturesE2e)
#include "tst_mixdetection_pictures_e2e_xvfb.moc"
