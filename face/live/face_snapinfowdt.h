#pragma once
// One tile of the newest-snapshot strip: the face at 200 x 200 with its time
// below; the hover button hands the snapshot on instead of opening a dialog.

#include "svc/beans.h"

#include <QWidget>

class CustomLabel;
class QLabel;

class FaceSnapInfoWdt : public QWidget
{
    Q_OBJECT
public:
    explicit FaceSnapInfoWdt(QWidget* parent = nullptr);
    ~FaceSnapInfoWdt() override;

    void SetRecord(const CFaceRecordLogInfo& record);

    CustomLabel* SnapLabel() const { return snapLabel; }
    QLabel* TimeLabel() const { return timeLabel; }
    // Whether the face is still being decoded (it shows when done).
    bool IsDecoding() const { return m_bDecoding; }

signals:
    void sigBtnAddFaceToLibClick(CPicFile& picFile);

private:
    CustomLabel* snapLabel = nullptr;
    QLabel* timeLabel = nullptr;
    quint64 m_nSeq = 0;
    bool m_bDecoding = false;
};
