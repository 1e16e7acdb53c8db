#pragma once
// "Pass-Thru Records" (permission 24): the faces the cameras reported, by
// time range and alarm source; one picture per tile, as many columns as
// the width holds; the detail panel FaceRecordPassingDetial; the export
// ExportRecordPassingThread.

#include "face_recordpage.h"

class FaceRecordPassingDetial;
class QLineEdit;

class FaceRecordPassing : public FaceRecordPage
{
    Q_OBJECT
public:
    explicit FaceRecordPassing(QWidget* parent = nullptr);

    FaceRecordPassingDetial* Detail() const { return oDetailForm; }

protected:
    CAlarmQueryCond BuildCondition() const override;
    void ResetOwnConditions() override;
    int Columns() const override;
    QWidget* MakeTile(const CFaceRecordLogInfo& record) override;
    void ShowDetail(const CFaceRecordLogInfo& record) override;
    FaceRecordExportThread* CreateExportThread() const override;
    QString ExportName() const override;
    QString ExportFilter() const override;
    QString ExportTitle() const override;

private:
    QLineEdit* oAlarmSrcEdit = nullptr;
    FaceRecordPassingDetial* oDetailForm = nullptr;
};
