#pragma once
// The match alarm dialog of the live face page: face beside library photo
// with the similarity, camera and time, the member's data and switched-on
// attributes; the scene with the face framed opens full screen. Previous
// and Next only ask the page to refill the open dialog. The scene is
// fetched and the pictures are made on a worker thread; placeholders show
// meanwhile.

#include "face_livedetail.h"

#include <QPixmap>

#include <memory>

class PictureFullScreen;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class FaceLiveRecordDetail : public FaceLiveDetail
{
    Q_OBJECT
public:
    explicit FaceLiveRecordDetail(QWidget* parent = nullptr);
    ~FaceLiveRecordDetail() override;

    // Fills the texts at once; the pictures and attributes follow when the
    // worker is done (the scene fetched first when the record has none).
    void SetAlarmInfo(const CFaceRecordLogInfo& record);

    const QPixmap& Snapshot() const { return m_pixSnapshot; }
    PictureFullScreen* FullScreen() const { return m_pFullScreen; }
    QLabel* SimilarLabel() const { return m_pSimilarLabel; }
    QLabel* SnapLabel() const { return snapLabel; }
    QPushButton* ShowOrgPicButton() const { return btnShowOrgPic; }
    QLineEdit* Field(const char* pszName) const;
    QLabel* PropertyLabel(int n) const { return m_aPropertyLabel[n - 1]; }
    QLabel* PropertyValue(int n) const { return m_aPropertyValue[n - 1]; }

public slots:
    void on_btnShowOrgPic_clicked();

protected:
    void showEvent(QShowEvent* event) override;
    void ShowPrepared(const FaceSceneTask& task, const std::shared_ptr<void>& pPrepared) override;

private:
    struct Prepared;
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

    QLabel* m_pSimilarLabel = nullptr;
    PictureFullScreen* m_pFullScreen = nullptr;
    QPixmap m_pixSnapshot;
};
