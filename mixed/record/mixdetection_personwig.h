#pragma once
// The card of one stored non-motor-vehicle record: its picture, the time,
// the camera and the first rider's age group, gender and garments.

#include "svc/mixed/beans_mixed.h"

#include <QWidget>

class QLabel;

class MixDetectionPersonWig : public QWidget
{
    Q_OBJECT
public:
    explicit MixDetectionPersonWig(QWidget* parent = nullptr);
    ~MixDetectionPersonWig() override;

    void SetRecord(const CStructNoMotorVheicleRecordLogInfo& record);

    // The picture's size in a label of szLabel: 100 wide when wider in
    // proportion than the label, else 145 high.
    static QSize PictureSize(const QSize& szPicture, const QSize& szLabel);

    QLabel* Picture() const { return m_pPic; }
    QLabel* Value(const char* pszName) const;

private:
    QLabel* m_pPic = nullptr;
};
