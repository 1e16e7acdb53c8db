#pragma once
// The card of one stored face record: the face and the person pictures, the
// time, the camera, the age group and the gender.

#include "svc/mixed/beans_mixed.h"

#include <QWidget>

class QFrame;
class QLabel;

class MixDetectionFaceWig : public QWidget
{
    Q_OBJECT
public:
    explicit MixDetectionFaceWig(QWidget* parent = nullptr);
    ~MixDetectionFaceWig() override;

    void SetRecord(const CStructFaceRecordLogInfo& record);

    // The face picture's size in its 154 x 186 frame.
    static QSize FaceSize(const QSize& szPicture);
    // The person picture's size: 186 high.
    static QSize PersonSize(const QSize& szPicture);
    static QSize PlaceholderSize() { return QSize(100, 160); }

    QLabel* FacePicture() const { return m_pFacePic; }
    QLabel* PersonPicture() const { return m_pPersonPic; }
    QLabel* Value(const char* pszName) const;

private:
    void ShowPicture(QLabel* pLabel, const QByteArray& baData, bool bFace);

    QFrame* m_pFaceFrame = nullptr;
    QLabel* m_pFacePic = nullptr;
    QLabel* m_pPersonPic = nullptr;
};
