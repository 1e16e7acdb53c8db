/*
 * Drives the volume pop-up through its two controls, the speaker button and the slider, and
 * watches the two signals it reports with. The tests tell two paths apart: a state loaded with
 * SetAudioState() changes the controls silently, while a click, a drag or a key press is reported.
 * Most of them load a state first and create the spies afterwards, so that only the action under
 * test is counted.
 */
#include "wall/page/wall_audiovolume.h"

#include <QEvent>
#include <QFrame>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

// The volume pop-up: state loading, the operator's changes and hiding on
// deactivation.
class tst_WallAudioVolume : public QObject
{
    Q_OBJECT

private:
    // Both helpers find the control by its object name, so renaming it in the pop-up makes them
    // return null.
    static QPushButton* Speaker(WallAudioVolume& w) { return w.findChild<QPushButton*>(QStringLiteral("Speaker")); }
    static QSlider* Slider(WallAudioVolume& w) { return w.findChild<QSlider*>(QStringLiteral("hsliderPublic")); }

private slots:
    void construction();
    void loadingReportsNothing_data();
    void loadingReportsNothing();
    void speakerClick_data();
    void speakerClick();
    void dragReportsEveryValue();
    void deactivationHides();
};

void tst_WallAudioVolume::construction()
{
    QWidget owner;
    WallAudioVolume w(&owner);
    QVERIFY(Speaker(w) && Speaker(w)->isCheckable());
    QVERIFY(Slider(w));
    QVERIFY(w.findChild<QFrame*>(QStringLiteral("PopWindBackgroud")));
    QCOMPARE(Slider(w)->value(), 50);
    QCOMPARE(Slider(w)->minimum(), 0);
    QCOMPARE(Slider(w)->maximum(), 100);
    QCOMPARE(Slider(w)->width(), 150);
    QVERIFY(w.windowFlags() & Qt::FramelessWindowHint);
    // It is a window of its own although it has a parent.
    QVERIFY(w.isWindow());
    QVERIFY(w.isHidden());
}

void tst_WallAudioVolume::loadingReportsNothing_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("volume");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("tip");

    QTest::newRow("on at the slider's value") << true << 50 << 50 << "Turn Audio Off";
    QTest::newRow("on at another value") << true << 70 << 70 << "Turn Audio Off";
    QTest::newRow("off") << false << 30 << 30 << "Turn Audio On";
    QTest::newRow("silent") << true << 0 << 0 << "Turn Audio Off";
    // The slider ends at 100, so a volume of 150 is shown as 100, in the tool tip too.
    QTest::newRow("above the range") << true << 150 << 100 << "Turn Audio Off";
}

void tst_WallAudioVolume::loadingReportsNothing()
{
    QFETCH(bool, on);
    QFETCH(int, volume);
    QFETCH(int, shown);
    QFETCH(QString, tip);

    WallAudioVolume w;
    // A previous opening in the opposite state.
    w.SetAudioState(!on, 10);
    QSignalSpy spyVolume(&w, &WallAudioVolume::setsldSpeakerValue);
    QSignalSpy spySpeaker(&w, &WallAudioVolume::setSpeaker);
    w.SetAudioState(on, volume);
    QCOMPARE(spyVolume.count(), 0);
    QCOMPARE(spySpeaker.count(), 0);
    QCOMPARE(Speaker(w)->isChecked(), on);
    // Switched off, the slider is disabled but still shows the loaded volume, 30 in the "off" row.
    QCOMPARE(Slider(w)->isEnabled(), on);
    QCOMPARE(Slider(w)->value(), shown);
    QCOMPARE(Slider(w)->toolTip(), QString::number(shown));
    QCOMPARE(Speaker(w)->toolTip(), tip);
}

void tst_WallAudioVolume::speakerClick_data()
{
    QTest::addColumn<bool>("initiallyOn");
    QTest::newRow("switch off") << true;
    QTest::newRow("switch on") << false;
}

void tst_WallAudioVolume::speakerClick()
{
    QFETCH(bool, initiallyOn);

    WallAudioVolume w;
    w.SetAudioState(initiallyOn, 40);
    QSignalSpy spySpeaker(&w, &WallAudioVolume::setSpeaker);
    QSignalSpy spyVolume(&w, &WallAudioVolume::setsldSpeakerValue);
    QTest::mouseClick(Speaker(w), Qt::LeftButton);
    QCOMPARE(spySpeaker.count(), 1);
    QCOMPARE(spySpeaker.at(0).at(0).toBool(), !initiallyOn);
    QCOMPARE(Slider(w)->isEnabled(), !initiallyOn);
    QCOMPARE(Speaker(w)->toolTip(), initiallyOn ? QStringLiteral("Turn Audio On") : QStringLiteral("Turn Audio Off"));
    // Switching the sound leaves the volume alone, so no value is reported with it.
    QCOMPARE(spyVolume.count(), 0);
}

void tst_WallAudioVolume::dragReportsEveryValue()
{
    WallAudioVolume w;
    w.SetAudioState(true, 20);
    QSignalSpy spy(&w, &WallAudioVolume::setsldSpeakerValue);
    QSlider* pSlider = Slider(w);
    // Marks the slider as held, as in a mouse drag; each new position is then reported at once,
    // not only on release.
    pSlider->setSliderDown(true);
    for (int v : {21, 22, 25})
        pSlider->setSliderPosition(v);
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.at(2).at(0).toInt(), 25);
    QCOMPARE(pSlider->toolTip(), QStringLiteral("25"));
    pSlider->setSliderDown(false);
    // Letting go at 25 does not report 25 a second time.
    QCOMPARE(spy.count(), 3);
    // Keyboard steps report too.
    QTest::keyClick(pSlider, Qt::Key_Right);
    QCOMPARE(spy.count(), 4);
    QCOMPARE(spy.at(3).at(0).toInt(), 26);
}

void tst_WallAudioVolume::deactivationHides()
{
    WallAudioVolume w;
    w.show();
    QVERIFY(w.isVisible());
    // An unrelated window event comes first, to show that the pop-up hides on deactivation and not
    // on just any event.
    QEvent other(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&w, &other);
    QVERIFY(w.isVisible());
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(&w, &deactivate);
    QVERIFY(w.isHidden());
}

QTEST_MAIN(tst_WallAudioVolume)
#include "tst_wall_audiovolume.moc"
