#pragma once
// Settings page of record 9: alarm sound on/off, spoken text or a sound
// file, repeat count, the playback window and one sound per alarm kind.
// Browsed sounds are copied into the folder of the sound they replace.

#include "page_record.h"
#include "svc/alarm/beans_alarm.h"
#include "svc/settings/beans_settings.h"

#include <QWidget>

class CustomCheck;
class CustomEdit;
class ISoundPlayer;
class QButtonGroup;
class QLineEdit;
class QPushButton;
class QRadioButton;

class SysConfigAlarm : public QWidget
{
    Q_OBJECT
public:
    explicit SysConfigAlarm(QWidget* parent = nullptr);

    int SaveConfig();
    bool IsLoaded() const { return m_oRecord.IsLoaded(); }

    // Copies strChosen into strFolder and answers the path it lies at
    // there: the file itself when it is already there, a same-named file
    // of identical content, else a free name ("alarm (2).wav"). Empty when
    // the copy failed.
    static QString CopySound(const QString& strChosen, const QString& strFolder);
    // The folder a browse starts in and copies to for a field's path.
    static QString SoundFolder(const QString& strFieldPath);

    CustomCheck* EnableSound = nullptr;
    QRadioButton* rbtnTTS = nullptr;
    QRadioButton* rbtnLocalSound = nullptr;
    QLineEdit* audioFileName = nullptr;
    QPushButton* btnGetWav = nullptr;
    QPushButton* btnTest = nullptr;
    CustomEdit* oAlarmDnT = nullptr;     // stop playback after (s)
    CustomEdit* oAlarmUpT = nullptr;     // start playback before (s)
    QLineEdit* audioMotionDecFileName = nullptr;
    QLineEdit* audioMaskDecFileName = nullptr;
    QLineEdit* audioAlarmInputFileName = nullptr;
    QLineEdit* audioDeviceOffFileName = nullptr;
    QLineEdit* audioOtherAlarmFileName = nullptr;
    QPushButton* btnGetMotionDecWav = nullptr;
    QPushButton* btnGetMaskDecWav = nullptr;
    QPushButton* btnGetAlarmInputWav = nullptr;
    QPushButton* btnGetDeviceOffWav = nullptr;
    QPushButton* btnGetOtherAlarmWav = nullptr;
    QPushButton* MotionDecbtnTest = nullptr;
    QPushButton* MaskDecbtnTest = nullptr;
    QPushButton* AlarmInputbtnTest = nullptr;
    QPushButton* DeviceOffbtnTest = nullptr;
    QPushButton* OtherAlarmbtnTest = nullptr;
    QRadioButton* rbtnTimes_1 = nullptr;
    QRadioButton* rbtnTimes_3 = nullptr;
    QRadioButton* rbtntTimes_5 = nullptr;
    QRadioButton* rbtnTimes_10 = nullptr;
    QPushButton* btnDefault = nullptr;

private slots:
    void on_btnDefault_clicked();

private:
    void LoadConfig();
    // Browse for the field's sound; false when nothing changed.
    bool BrowseInto(QLineEdit* pField);
    // Plays the field's file, stopping a test that still plays.
    void TestSound(const QLineEdit* pField);

    PageRecord<CAlarmParam> m_oRecord{SYSCFG_ALARM, PageUi::ClientTexts};
    QButtonGroup* m_pRepeatGroup = nullptr;
    QButtonGroup* m_pModeGroup = nullptr;
    ISoundPlayer* m_pPlayer = nullptr;
};
