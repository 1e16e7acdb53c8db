#include "platform/alarm_sound.h"
#include "tests/stays_still.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextToSpeech>
#include <QtEndian>
#include <QtTest>
#include <memory>

// The machine's own sound and speech players, not fakes: the packages are
// required, and there is no sound device here, so nothing may wait on one.
class tst_AlarmSound : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void soundFinishesWithinLimit_data();
    void soundFinishesWithinLimit();
    void stoppedSoundSendsNothing();
    void fliteEngineInstalled();
    void speechReturnsBounded();

private:
    QTemporaryDir m_dir;
    QString m_strWav;
};

namespace {

// 0.2 s of a 440 Hz-ish square wave, 8 kHz mono 16-bit PCM.
QByteArray squareWave()
{
    const int nRate = 8000, nSamples = nRate / 5;
    QByteArray pcm(nSamples * 2, Qt::Uninitialized);
    for (int i = 0; i < nSamples; ++i)
        qToLittleEndian<qint16>((i / 9) % 2 ? 8000 : -8000, pcm.data() + 2 * i);
    QByteArray wav;
    auto u32 = [&wav](quint32 v) { char b[4]; qToLittleEndian(v, b); wav.append(b, 4); };
    auto u16 = [&wav](quint16 v) { char b[2]; qToLittleEndian(v, b); wav.append(b, 2); };
    wav.append("RIFF"); u32(36 + pcm.size()); wav.append("WAVE");
    wav.append("fmt "); u32(16); u16(1); u16(1); u32(nRate); u32(nRate * 2); u16(2); u16(16);
    wav.append("data"); u32(pcm.size()); wav.append(pcm);
    return wav;
}

} // namespace

void tst_AlarmSound::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_strWav = m_dir.filePath(QStringLiteral("alarm.wav"));
    QFile f(m_strWav);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QVERIFY(f.write(squareWave()) > 44);
}

void tst_AlarmSound::soundFinishesWithinLimit_data()
{
    QTest::addColumn<bool>("existing");
    QTest::newRow("sound file") << true;
    QTest::newRow("missing file") << false;
}

void tst_AlarmSound::soundFinishesWithinLimit()
{
    QFETCH(bool, existing);
    std::unique_ptr<ISoundPlayer> player(AlarmSound::NewSoundPlayer());
    QSignalSpy spy(player.get(), &ISoundPlayer::finished);
    QElapsedTimer t;
    t.start();
    player->Play(existing ? m_strWav : m_dir.filePath(QStringLiteral("none.wav")));
    // Play hands the sound over and returns; finished comes later, once.
    QCOMPARE(spy.count(), 0);
    QVERIFY2(t.elapsed() < AlarmSound::kSoundTimeLimitMs / 2, qPrintable(QString::number(t.elapsed())));
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, AlarmSound::kSoundTimeLimitMs + 2000);
    test_wait::StaysStill(50);
    QCOMPARE(spy.count(), 1);
}

void tst_AlarmSound::stoppedSoundSendsNothing()
{
    std::unique_ptr<ISoundPlayer> player(AlarmSound::NewSoundPlayer());
    QSignalSpy spy(player.get(), &ISoundPlayer::finished);
    player->Play(m_strWav);
    player->Stop();
    test_wait::StaysStill(100);
    QCOMPARE(spy.count(), 0);
    // A player that was stopped plays again.
    player->Play(m_strWav);
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, AlarmSound::kSoundTimeLimitMs + 2000);
}

void tst_AlarmSound::fliteEngineInstalled()
{
    // qtspeech5-flite-plugin: without it every alarm text is refused.
    QVERIFY2(QTextToSpeech::availableEngines().contains(QStringLiteral("flite")),
             qPrintable(QTextToSpeech::availableEngines().join(QLatin1Char(','))));
}

void tst_AlarmSound::speechReturnsBounded()
{
    std::unique_ptr<ISpeechEngine> engine(AlarmSound::NewSpeechEngine());
    QCOMPARE(engine->SetRate(3), 0);
    QCOMPARE(engine->SetVolume(80), 0);
    const QString strText = QStringLiteral("Motion detection alarm on camera 1");
    QElapsedTimer t;
    t.start();
    QCOMPARE(engine->Speak(strText), 0);
    // The engine's own limit: a few seconds per sentence, never a hang.
    QVERIFY2(t.elapsed() < 5000 + 200 * strText.size() + 2000, qPrintable(QString::number(t.elapsed())));
    QCOMPARE(engine->Speak(QString()), 0);
}

QTEST_MAIN(tst_AlarmSound)
#include "tst_alarm_sound.moc"
