// The live snapshot cards and the detail dialog: the picture fits, the
// placeholders, the rows per kind, refills from one kind to another, the
// rider fields of a non-motor vehicle without riders, the flags of
// "Previous" and "Next", and what "Previous" and "Next" emit.

#include "mixed/live/mixdetection_liveform_faceinfo.h"
#include "mixed/live/mixdetection_liveform_info.h"
#include "mixed/live/mixdetectlive_snapdetail.h"
#include "mixed/mix_picfit.h"
#include "widgets/pictures/picture_enlarge.h"

#include "tests/demo_service.h"
#include "tests/mixed/mix_test_util.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace mix_test;

namespace {

QSize shown(const QLabel* pLabel)
{
    return pLabel->pixmap(Qt::ReturnByValue).size();
}

} // namespace

class tst_MixDetectionCards : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void fitSizes_data();
    void fitSizes();
    void faceCardPictures_data();
    void faceCardPictures();
    void infoCardRowsPerKind_data();
    void infoCardRowsPerKind();
    void infoCardPictures_data();
    void infoCardPictures();
    void infoCardRefilledWithoutRiders();
    void infoCardValuesStayInside();
    void cardsIgnoreOtherKinds();
    void detailFlags_data();
    void detailFlags();
    void detailRefillsPersonFacePerson();
    void detailNonMotorWithoutRiders();
    void detailVehicleAndPlaceholders();
    void detailStepsEmitItsKind();
    void detailTimeAndSourceReadOnly();

private:
    demo_service::Fixture m_fixture;
};

void tst_MixDetectionCards::initTestCase()
{
    QCOMPARE(m_fixture.Start(), 0);
    QCOMPARE(demo_service::LoginAdmin(), 0);
}

void tst_MixDetectionCards::cleanupTestCase()
{
    m_fixture.Stop();
}

void tst_MixDetectionCards::fitSizes_data()
{
    QTest::addColumn<QString>("fit");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("label");
    QTest::addColumn<int>("n");
    QTest::addColumn<QSize>("result");
    QTest::newRow("box 100 wide") << "box" << QSize(200, 100) << QSize(100, 100) << 100 << QSize(100, 50);
    QTest::newRow("box 100 tall") << "box" << QSize(100, 200) << QSize(100, 100) << 100 << QSize(50, 100);
    QTest::newRow("box 100 equal quotients") << "box" << QSize(300, 300) << QSize(100, 100) << 100 << QSize(100, 100);
    QTest::newRow("box 137 into a wide label") << "box" << QSize(260, 180) << QSize(100, 30) << 137
                                               << QSize(197, 137);
    QTest::newRow("height 137") << "height" << QSize(100, 200) << QSize() << 137 << QSize(68, 137);
    QTest::newRow("height 100 wide") << "height" << QSize(300, 100) << QSize() << 100 << QSize(300, 100);
    QTest::newRow("height 180") << "height" << QSize(400, 300) << QSize() << 180 << QSize(240, 180);
    QTest::newRow("height of nothing") << "height" << QSize(0, 0) << QSize() << 137 << QSize();
}

void tst_MixDetectionCards::fitSizes()
{
    QFETCH(QString, fit);
    QFETCH(QSize, picture);
    QFETCH(QSize, label);
    QFETCH(int, n);
    QFETCH(QSize, result);
    QCOMPARE(fit == QLatin1String("box") ? MixPicFit::BoxFitSize(picture, label, n)
                                         : MixPicFit::HeightFitSize(picture, n),
             result);
}

void tst_MixDetectionCards::faceCardPictures_data()
{
    QTest::addColumn<QByteArray>("face");
    QTest::addColumn<QByteArray>("person");
    QTest::addColumn<QSize>("faceShown");
    QTest::addColumn<QSize>("personShown");
    QTest::newRow("wide face, tall person") << Picture(200, 100) << Picture(100, 200) << QSize(100, 50)
                                            << QSize(50, 100);
    QTest::newRow("tall face, wide person") << Picture(100, 200) << Picture(300, 100) << QSize(50, 100)
                                            << QSize(300, 100);
    QTest::newRow("no pictures") << QByteArray() << QByteArray() << QSize(60, 60) << QSize(60, 60);
    QTest::newRow("undecodable") << QByteArray("not a picture") << QByteArray("\xff\xd8\x00", 3) << QSize(60, 60)
                                 << QSize(60, 60);
}

void tst_MixDetectionCards::faceCardPictures()
{
    QFETCH(QByteArray, face);
    QFETCH(QByteArray, person);
    QFETCH(QSize, faceShown);
    QFETCH(QSize, personShown);
    MixDetectionLiveFormFaceInfo card;
    CStructFaceInfo info = Face(5);
    info.facePicture = face;
    info.personPicture = person;
    card.SetFaceInfo(info);
    QCOMPARE(shown(card.FacePicture()), faceShown);
    QCOMPARE(shown(card.PersonPicture()), personShown);
    QCOMPARE(card.FacePicture()->alignment(), Qt::AlignCenter);
    QCOMPARE(card.AgeValue()->text(), QStringLiteral("Middle Age"));
    QCOMPARE(card.GenderValue()->text(), QStringLiteral("Female"));
    QCOMPARE(card.GlassesValue()->text(), QStringLiteral("Common Glasses"));
    QCOMPARE(card.NationValue()->text(), QStringLiteral("Other"));
    QCOMPARE(card.findChildren<QFrame*>(QStringLiteral("NonPicFrame")).size(), 2);
}

void tst_MixDetectionCards::infoCardRowsPerKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("values");
    QTest::newRow("person") << 0
                            << QStringList{"Gender", "Age", "Upper Garment", "Lower Garment", "Shoe Style", "Hairstyle"}
                            << QStringList{"Male",          "Youth",      "Red Long Sleeve", "Blue Trousers",
                                           "Boots",         "Short Hair"};
    QTest::newRow("non-motor, first rider") << 2
                                            << QStringList{"Gender",    "Age",   "Upper Garment",
                                                           "Direction", "Speed", "Vehicle Type"}
                                            << QStringList{"Female",    "Child",    "Green Short Sleeve",
                                                           "Rightward", "Moderate", "Electric Scooter"};
    QTest::newRow("vehicle, unknown make") << 3
                                           << QStringList{"Plate No.",    "Vehicle Type", "Vehicle Color",
                                                          "Vehicle Logo", "Direction",    "Speed"}
                                           << QStringList{"京A12345", "SUV", "Red", "", "Upward", "Fast"};
}

void tst_MixDetectionCards::infoCardRowsPerKind()
{
    QFETCH(int, kind);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, values);
    MixDetectionLiveFormInfo card;
    if (kind == 0)
        card.SetSnapInfo(CMixSnapItem(Person(1)));
    else if (kind == 2)
        card.SetSnapInfo(CMixSnapItem(NonMotor(2, 2)));
    else
        card.SetVehicleInfo(Vehicle(3));
    for (int row = 0; row < MixDetectionLiveFormInfo::kRows; ++row) {
        QCOMPARE(card.Caption(row)->text(), captions.at(row));
        QCOMPARE(card.Value(row)->text(), values.at(row));
        QCOMPARE(card.Caption(row)->objectName(), QStringLiteral("TitleLabel"));
        QCOMPARE(card.Value(row)->objectName(), QStringLiteral("ValueLabel"));
    }
    QCOMPARE(card.SecondPicture()->isVisibleTo(&card), kind == 3);
}

// On a narrow card every value ends inside it: cut with an ellipsis, whole
// in its tool tip.
void tst_MixDetectionCards::infoCardValuesStayInside()
{
    MixDetectionLiveFormInfo card;
    card.resize(260, 155);
    card.SetSnapInfo(CMixSnapItem(Person(1)));
    card.show();
    QVERIFY(QTest::qWaitForWindowExposed(&card) || QGuiApplication::platformName() == QLatin1String("offscreen"));
    QTRY_VERIFY(card.Value(2)->width() > 1);
    bool bCut = false;
    for (int row = 0; row < MixDetectionLiveFormInfo::kRows; ++row) {
        QLabel* pValue = card.Value(row);
        const int nShown = pValue->fontMetrics().horizontalAdvance(pValue->text());
        QVERIFY2(pValue->geometry().right() < card.width(), qPrintable(pValue->text()));
        QVERIFY2(nShown <= pValue->width(), qPrintable(QStringLiteral("%1: %2 > %3").arg(pValue->text())
                                                           .arg(nShown).arg(pValue->width())));
        QCOMPARE(pValue->toolTip(), card.FullValue(row));
        bCut = bCut || pValue->text() != card.FullValue(row);
    }
    QVERIFY(bCut);
    // Wider, the values show whole.
    card.resize(600, 155);
    QTRY_COMPARE(card.Value(2)->text(), card.FullValue(2));
}

void tst_MixDetectionCards::infoCardPictures_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("main");
    QTest::addColumn<QSize>("mainShown");
    QTest::addColumn<bool>("stretched");
    QTest::newRow("person 100x200") << 0 << Picture(100, 200) << QSize(68, 137) << false;
    QTest::newRow("person without picture") << 0 << QByteArray() << QSize() << true;
    QTest::newRow("non-motor 220x160") << 2 << Picture(220, 160) << QSize(188, 137) << false;
    QTest::newRow("non-motor without picture") << 2 << QByteArray() << QSize() << true;
    QTest::newRow("vehicle without picture") << 3 << QByteArray() << QSize(60, 60) << false;
}

void tst_MixDetectionCards::infoCardPictures()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, main);
    QFETCH(QSize, mainShown);
    QFETCH(bool, stretched);
    MixDetectionLiveFormInfo card;
    if (kind == 0) {
        CStructPersonInfo p = Person(1);
        p.personPicture = main;
        card.SetPersonInfo(p);
    } else if (kind == 2) {
        CStructNonMotorVehicleInfo n = NonMotor(2);
        n.nonMotorPicture = main;
        card.SetNonMotorVehicleInfo(n);
    } else {
        CStructVehicleInfo v = Vehicle(3);
        v.vehiclePicture = main;
        v.platePicture.clear();
        card.SetVehicleInfo(v);
        // The car placeholder of the plate, stretched over the label.
        QVERIFY(card.SecondPicture()->hasScaledContents());
        QVERIFY(!card.SecondPicture()->pixmap(Qt::ReturnByValue).isNull());
    }
    QCOMPARE(card.MainPicture()->hasScaledContents(), stretched);
    QVERIFY(!card.MainPicture()->pixmap(Qt::ReturnByValue).isNull());
    if (mainShown.isValid())
        QCOMPARE(shown(card.MainPicture()), mainShown);
}

void tst_MixDetectionCards::infoCardRefilledWithoutRiders()
{
    // A person card refilled by a non-motor vehicle without riders: the
    // rider rows keep their captions and show nothing of the person.
    MixDetectionLiveFormInfo card;
    CStructPersonInfo p = Person(1);
    p.personPicture.clear();
    card.SetPersonInfo(p);
    QVERIFY(card.MainPicture()->hasScaledContents());
    card.SetSnapInfo(CMixSnapItem(NonMotor(2, 0)));
    QCOMPARE(card.Caption(0)->text(), QStringLiteral("Gender"));
    QCOMPARE(card.Caption(1)->text(), QStringLiteral("Age"));
    QCOMPARE(card.Caption(2)->text(), QStringLiteral("Upper Garment"));
    for (int row = 0; row < 3; ++row)
        QCOMPARE(card.Value(row)->text(), QString());
    QCOMPARE(card.Value(3)->text(), QStringLiteral("Rightward"));
    QCOMPARE(card.Value(5)->text(), QStringLiteral("Electric Scooter"));
    // A person with a picture after one without: centred at its size.
    card.SetPersonInfo(Person(3));
    QVERIFY(!card.MainPicture()->hasScaledContents());
    QCOMPARE(shown(card.MainPicture()), QSize(62, 137));
}

void tst_MixDetectionCards::cardsIgnoreOtherKinds()
{
    MixDetectionLiveFormInfo info;
    info.SetSnapInfo(CMixSnapItem(Person(1)));
    info.SetSnapInfo(CMixSnapItem(Face(2)));
    QCOMPARE(info.Caption(3)->text(), QStringLiteral("Lower Garment"));
    MixDetectionLiveFormFaceInfo face;
    face.SetSnapInfo(CMixSnapItem(Face(2)));
    face.SetSnapInfo(CMixSnapItem(NonMotor(3)));
    QCOMPARE(face.GlassesValue()->text(), QStringLiteral("Common Glasses"));
    QCOMPARE(shown(face.FacePicture()), QSize(80, 100));
}

void tst_MixDetectionCards::detailFlags_data()
{
    QTest::addColumn<bool>("pre");
    QTest::addColumn<bool>("next");
    QTest::newRow("first of several") << false << true;
    QTest::newRow("middle") << true << true;
    QTest::newRow("last") << true << false;
    QTest::newRow("only one") << false << false;
}

void tst_MixDetectionCards::detailFlags()
{
    QFETCH(bool, pre);
    QFETCH(bool, next);
    MixDetectLiveFormSnapDetail dialog;
    for (int kind = 0; kind < 4; ++kind) {
        if (kind == 3)
            dialog.SetVehicleInfo(Vehicle(4), pre, next);
        else if (kind == 1)
            dialog.SetSnapInfo(CMixSnapItem(Face(2)), pre, next);
        else if (kind == 2)
            dialog.SetSnapInfo(CMixSnapItem(NonMotor(3)), pre, next);
        else
            dialog.SetSnapInfo(CMixSnapItem(Person(1)), pre, next);
        QCOMPARE(dialog.ShowType(), kind);
        QCOMPARE(dialog.PreButton()->isVisibleTo(&dialog), pre);
        QCOMPARE(dialog.NextButton()->isVisibleTo(&dialog), next);
        // Hidden, never disabled.
        QVERIFY(dialog.PreButton()->isEnabled());
        QVERIFY(dialog.NextButton()->isEnabled());
    }
}

void tst_MixDetectionCards::detailRefillsPersonFacePerson()
{
    MixDetectLiveFormSnapDetail dialog;
    QCOMPARE(dialog.ShowType(), int(MixDetectLiveFormSnapDetail::kNoKind));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Details"));
    QCOMPARE(dialog.PreButton()->objectName(), QStringLiteral("btnMixStep"));
    QCOMPARE(dialog.CloseButton()->objectName(), QStringLiteral("btnMixClose"));

    dialog.SetPersonInfo(Person(1), false, true);
    QCOMPARE(dialog.InfoCaption()->text(), QStringLiteral("Person Info"));
    QVERIFY(!dialog.FacePicture()->isVisibleTo(&dialog));
    QVERIFY(dialog.SnapCaption(6)->isVisibleTo(&dialog));
    QCOMPARE(dialog.SnapCaption(0)->text(), QStringLiteral("Gender"));
    QCOMPARE(dialog.SnapValue(2)->text(), QStringLiteral("Red Long Sleeve"));
    QCOMPARE(dialog.SnapValue(6)->text(), QStringLiteral("No"));
    QVERIFY(!dialog.NonMotorFrame()->isVisibleTo(&dialog));
    QVERIFY(!dialog.VehicleFrame()->isVisibleTo(&dialog));

    dialog.SetFaceInfo(Face(2), true, true);
    QCOMPARE(dialog.InfoCaption()->text(), QStringLiteral("Face Info"));
    QVERIFY(dialog.FacePicture()->isVisibleTo(&dialog));
    QVERIFY(!dialog.SnapCaption(6)->isVisibleTo(&dialog));
    QCOMPARE(dialog.SnapCaption(0)->text(), QStringLiteral("Camera"));
    QCOMPARE(dialog.SnapValue(0)->text(), QStringLiteral("朝阳前门"));
    QCOMPARE(dialog.SnapValue(2)->text(), QStringLiteral("Middle Age"));
    QCOMPARE(dialog.SnapValue(3)->text(), QStringLiteral("Female"));
    QCOMPARE(dialog.SnapValue(5)->text(), QStringLiteral("Common Glasses"));
    // 120 x 150 at height 180.
    QCOMPARE(shown(dialog.FacePicture()), QSize(144, 180));

    dialog.SetPersonInfo(Person(3, 2), true, false);
    QCOMPARE(dialog.SnapCaption(0)->text(), QStringLiteral("Gender"));
    QCOMPARE(dialog.SnapValue(0)->text(), QStringLiteral("Female"));
    QVERIFY(dialog.SnapCaption(6)->isVisibleTo(&dialog));
    QVERIFY(!dialog.FacePicture()->isVisibleTo(&dialog));
    QCOMPARE(dialog.SourceEdit()->text(), QStringLiteral("Roof Overview"));
}

void tst_MixDetectionCards::detailNonMotorWithoutRiders()
{
    MixDetectLiveFormSnapDetail dialog;
    dialog.SetNonMotorVehicleInfo(NonMotor(1, 2), false, false);
    QCOMPARE(dialog.NonMotorValue(0)->text(), QStringLiteral("Female"));
    QCOMPARE(dialog.NonMotorValue(2)->text(), QStringLiteral("Green Short Sleeve"));
    dialog.SetNonMotorVehicleInfo(NonMotor(2, 0), false, false);
    for (int row = 0; row < 3; ++row)
        QCOMPARE(dialog.NonMotorValue(row)->text(), QString());
    QCOMPARE(dialog.NonMotorValue(3)->text(), QStringLiteral("Moderate"));
    QCOMPARE(dialog.NonMotorValue(4)->text(), QStringLiteral("Rightward"));
    QCOMPARE(dialog.NonMotorValue(5)->text(), QStringLiteral("Electric Scooter"));
    QVERIFY(!dialog.SnapInfoFrame()->isVisibleTo(&dialog));
    QVERIFY(dialog.NonMotorFrame()->isVisibleTo(&dialog));
}

void tst_MixDetectionCards::detailVehicleAndPlaceholders()
{
    MixDetectLiveFormSnapDetail dialog;
    CStructVehicleInfo v = Vehicle(7);
    v.vehiclePicture = Picture(300, 100);
    v.platePicture.clear();
    // A path is no scene key: the service answers no bytes.
    v.scenePicture.strUrl = "file:///etc/hostname";
    dialog.SetVehicleInfo(v, false, false);
    QCOMPARE(shown(dialog.VehiclePicture()), QSize(140, 180));
    QVERIFY(dialog.PlatePicture()->hasScaledContents());
    QCOMPARE(dialog.VehicleValue(0)->text(), QStringLiteral("Blue"));
    QCOMPARE(dialog.VehicleValue(1)->text(), QStringLiteral("Small Vehicle Plate"));
    QCOMPARE(dialog.VehicleValue(2)->text(), QStringLiteral("SUV"));
    QCOMPARE(dialog.VehicleValue(4)->text(), QString());
    QCOMPARE(dialog.VehicleValue(6)->text(), QStringLiteral("Fast"));
    // The scene placeholder unscaled on grey, still enlargeable.
    const QPixmap placeholder(QString::fromLatin1(MixPicFit::kVehicleDetailsPlaceholder));
    QVERIFY(!placeholder.isNull());
    QCOMPARE(dialog.SceneView()->Picture().size(), placeholder.size());
    QVERIFY(dialog.SceneView()->IsEnlargeEnabled());

    // A face whose pictures are empty: the person placeholder at 60 x 60.
    CStructFaceInfo f = Face(8);
    f.personPicture.clear();
    dialog.SetFaceInfo(f, false, false);
    QCOMPARE(shown(dialog.PersonPicture()), QSize(60, 60));
    QCOMPARE(dialog.PersonPicture()->palette().color(QPalette::Window), QColor(187, 187, 187));
    QVERIFY(!dialog.VehicleFrame()->isVisibleTo(&dialog));
}

void tst_MixDetectionCards::detailStepsEmitItsKind()
{
    MixDetectLiveFormSnapDetail dialog;
    QSignalSpy pre(&dialog, &MixDetectLiveFormSnapDetail::show_pre);
    QSignalSpy next(&dialog, &MixDetectLiveFormSnapDetail::show_next);
    dialog.SetNonMotorVehicleInfo(NonMotor(1), true, true);
    dialog.NextButton()->click();
    dialog.PreButton()->click();
    QCOMPARE(next.size(), 1);
    QCOMPARE(pre.size(), 1);
    QCOMPARE(next.at(0).at(0).value<MIXDETECTION_TYPE_E>(), MIXDETECTION_TYPE_NONMOTOR);
    QCOMPARE(pre.at(0).at(0).value<MIXDETECTION_TYPE_E>(), MIXDETECTION_TYPE_NONMOTOR);
    // Without a new fill the dialog keeps what it shows.
    QCOMPARE(dialog.NonMotorValue(5)->text(), QStringLiteral("Electric Scooter"));
    dialog.show();
    dialog.CloseButton()->click();
    QVERIFY(!dialog.isVisible());
}

void tst_MixDetectionCards::detailTimeAndSourceReadOnly()
{
    MixDetectLiveFormSnapDetail dialog;
    QVERIFY(dialog.SourceEdit()->isReadOnly());
    QVERIFY(dialog.SnapTimeEdit()->isReadOnly());
    dialog.SetPersonInfo(Person(1), false, false);
    QVERIFY(!dialog.SnapTimeEdit()->text().isEmpty());
    QTest::keyClicks(dialog.SourceEdit(), QStringLiteral("typed"));
    QCOMPARE(dialog.SourceEdit()->text(), QStringLiteral("Roof Overview"));
}

QTEST_MAIN(tst_MixDetectionCards)
#include "tst_mixdetection_cards.moc"
