#pragma once
// The snapshot dialog of the live face page (no-match alarms and strip
// tiles): the scene with the face framed (enlargeable), the face with the
// add-to-library strip, camera and time. Previous and Next ask the page to
// refill the open dialog; the third argument says where the record came
// from (the strip or a table). The scene is fetched and the pictures are
// made on a worker thread; placeholders show meanwhile, and the add button
// refuses until the face picture exists.

#include "face_livedetail.h"

class CustomLabel;
class PictureEnlarge;
class QLineEdit;

class FaceLiveSnapDetail : public FaceLiveDetail
{
    Q_OBJECT
public:
    explicit FaceLiveSnapDetail(QWidget* parent = nullptr);
    ~FaceLiveSnapDetail() override;

    // bFromStrip: the record is a strip tile's, so stepping moves the strip;
    // a table's record steps its table only.
    void SetSnapInfo(const CFaceRecordLogInfo& record, bool bFromStrip = false);

    bool IsSnapped() const { return m_bIsSnapped; }
    PictureEnlarge* Picture() const { return widget; }
    CustomLabel* FaceLabel() const { return label_littlePic; }
    QLineEdit* CameraField() const { return label_SnapCameraData; }
    QLineEdit* TimeField() const { return label_SnapTimeData; }

protected:
    bool FromStrip() const override { return m_bIsSnapped; }
    void ShowPrepared(const FaceSceneTask& task, const std::shared_ptr<void>& pPrepared) override;

private:
    struct Prepared;

    PictureEnlarge* widget = nullptr;
    CustomLabel* label_littlePic = nullptr;
    QLineEdit* label_SnapCameraData = nullptr;
    QLineEdit* label_SnapTimeData = nullptr;

    bool m_bIsSnapped = false;
};
