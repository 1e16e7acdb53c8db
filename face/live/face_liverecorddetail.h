#pragma once
// The match alarm dialog of the live face page: face beside library photo
// with the similarity, camera and time, the member's data and switched-on
// attributes; the scene with the face framed opens full screen. Previous
// and Next only ask the page to refill the open dialog.

#include "framework/dialogex.h"
#include "svc/beans.h"

#include <QPixmap>

class PictureFullScreen;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class FaceLiveRecordDetail : public DialogEx
{
    Q_OBJECT
public:
    explicit FaceLiveRecordDetail(QWidget* parent = nullptr);
    ~FaceLiveRecordDetail() override;

    // Fetches the record's scene into it, then fills the dialog.
    void SetAlarmInfo(CFaceRecordLogInfo& record);

    COMMON_ID AlarmId() const { return m_lAlarmId; }
    qint32 EventType() const { return m_lEventType; }
    const QPixmap& Snapshot() const { return m_pixSnapshot; }
    PictureFullScreen* FullScreen() const { return m_pFullScreen; }
    QLabel* SimilarLabel() const { return m_pSimilarLabel; }
    QLabel* SnapLabel() const { return snapLabel; }
    QPushButton* ShowOrgPicButton() const { return btnShowOrgPic; }
    QPushButton* PreButton() const { return btnPre; }
    QPushButton* NextButton() const { return btnNext; }
    QLineEdit* Field(const char* pszName) const;
    QLabel* PropertyLabel(int n) const { return m_aPropertyLabel[n - 1]; }
    QLabel* PropertyValue(int n) const { return m_aPropertyValue[n - 1]; }

signals:
    void show_pre(COMMON_ID lAlarmId, qint32 lEventType, bool bSnapped);
    void show_next(COMMON_ID lAlarmId, qint32 lEventType, bool bSnapped);

public slots:
    void on_btnShowOrgPic_clicked();
    void on_btnCancel_clicked();
    void on_btnPre_clicked();
    void on_btnNext_clicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void UpdateSimilarLabelPos();

    QFrame* frame = nullptr;
    QLabel* snapLabel = nullptr;
    QLabel* libLabel = nullptr;
    QLineEdit* cameraName = nullptr;
    QLineEdit* snapTime = nullptr;
    QLineEdit* oName = nullptr;
    QLineEdit* oGender = nullptr;
    QLineEdit* oBirth = nullptr;
    QLineEdit* oRegion = nullptr;
    QLineEdit* oIdNo = nullptr;
    QLabel* m_aPropertyLabel[5] = {};
    QLabel* m_aPropertyValue[5] = {};
    QPushButton* btnShowOrgPic = nullptr;
    QPushButton* btnPre = nullptr;
    QPushButton* btnNext = nullptr;
    QPushButton* btnCancel = nullptr;

    QLabel* m_pSimilarLabel = nullptr;
    PictureFullScreen* m_pFullScreen = nullptr;
    QPixmap m_pixSnapshot;
    COMMON_ID m_lAlarmId = -1;
    qint32 m_lEventType = -1;
};
