#pragma once
// The detail panel of the alarm record tab: the scene picture with the face
// framed in red, the matched member's data (match alarms only), up to five
// custom attributes, the alarm source and the snapshot time. The scene
// picture is fetched on a worker thread and shown when it arrives.

#include "svc/face/beans_face.h"
#include "svc/recognition/beans_recognition.h"

#include <QPixmap>
#include <QWidget>

#include <list>

class PictureEnlarge;
class QFrame;
class QLabel;

class FaceRecordDetail : public QWidget
{
    Q_OBJECT
public:
    explicit FaceRecordDetail(QWidget* parent = nullptr);

    void SetRecord(const CFaceRecordLogInfo& record);
    // The record shown (with its scene picture once fetched).
    const CFaceRecordLogInfo& Record() const { return m_record; }
    PictureEnlarge* Picture() const { return oPic; }
    QFrame* InfoFrame() const { return frameInfo; }
    QLabel* Value(const char* pszName) const;

signals:
    // The scene picture request of the record shown has returned.
    void sig_pictureDone(int rc);

private:
    void ShowPicture();
    // Rows 1 to 5 of the definitions listed; rows not listed keep theirs.
    void ShowProperties(const std::list<CCustomProperty>& lstProperty);

    CFaceRecordLogInfo m_record;
    PictureEnlarge* oPic = nullptr;
    QFrame* frameInfo = nullptr;
    QLabel* oName = nullptr;
    QLabel* oGender = nullptr;
    QLabel* oBirth = nullptr;
    QLabel* oOrigo = nullptr;
    QLabel* oId = nullptr;
    QLabel* oSimilar = nullptr;
    QLabel* oAlarmSrc = nullptr;
    QLabel* oTime = nullptr;
    QLabel* m_aPropertyLabel[5] = {};
    QLabel* m_aPropertyValue[5] = {};
};
