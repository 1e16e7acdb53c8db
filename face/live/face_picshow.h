#pragma once
// The comparison area's picture pair: the face beside the member's library
// photo with the similarity over the foot (match), or beside the scene
// (no-match, with the add-to-library hover strip on the face).

#include "svc/beans.h"

#include <QWidget>

class CustomLabel;
class QLabel;

class FacePicShow : public QWidget
{
    Q_OBJECT
public:
    explicit FacePicShow(QWidget* parent = nullptr);
    ~FacePicShow() override;

    // Fetches the scene of a no-match record into the caller's record too.
    void SetRecord(CFaceRecordLogInfo& record);
    void GetRecord(CFaceRecordLogInfo& record) const { record = m_record; }
    void Clear();

    CustomLabel* SnapLabel() const { return labelSnapPic; }
    QLabel* StandardLabel() const { return labelStandarPic; }
    QLabel* SimilarLabel() const { return m_pSimilarLabel; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void PlaceSimilarLabel();

    CustomLabel* labelSnapPic = nullptr;
    QLabel* labelStandarPic = nullptr;
    QLabel* m_pSimilarLabel = nullptr;
    CFaceRecordLogInfo m_record;
};
