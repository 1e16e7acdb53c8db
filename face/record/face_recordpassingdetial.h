#pragma once
// The detail panel of the pass-through record tab: the scene picture
// (fetched on a worker thread) with the face framed in red, the alarm
// source and the time.

#include "svc/recognition/beans_recognition.h"

#include <QWidget>

class PictureEnlarge;
class QLineEdit;

class FaceRecordPassingDetial : public QWidget
{
    Q_OBJECT
public:
    explicit FaceRecordPassingDetial(QWidget* parent = nullptr);

    void ShowRecord(const CFaceRecordLogInfo& record);
    const CFaceRecordLogInfo& Record() const { return m_record; }
    PictureEnlarge* Picture() const { return oPic; }
    QLineEdit* AlarmSource() const { return oAlarmSrc; }
    QLineEdit* Time() const { return oTime; }

signals:
    void sig_pictureDone(int rc);

private:
    void ShowPicture();

    CFaceRecordLogInfo m_record;
    PictureEnlarge* oPic = nullptr;
    QLineEdit* oAlarmSrc = nullptr;
    QLineEdit* oTime = nullptr;
};
