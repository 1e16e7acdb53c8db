#pragma once
// "Alarm Records" (permission 23): match and no-match face alarms by time
// range and, for match alarms with "More", by name, ID number, gender and
// alarm source; tiles of four (match) or eight (no-match) columns; the
// detail panel FaceRecordDetail; the export ExportBRecordThread.

#include "face_recordpage.h"

class FaceRecordDetail;
class QComboBox;
class QLineEdit;
class QRadioButton;

class FaceRecordForm : public FaceRecordPage
{
    Q_OBJECT
public:
    explicit FaceRecordForm(QWidget* parent = nullptr);

    FaceRecordDetail* Detail() const { return oDetailForm; }
    bool IsMoreOption() const { return m_bMoreOption; }
    // The alarm kind of the records shown: the kind of the last successful
    // search, not the combo as it is now.
    int ShownKind() const;

    // The caption banded on the library photo: "Name (Male) 87%".
    static QString LibCaption(const CFaceRecordLogInfo& record);

public slots:
    void OnOptionChanged();
    void OnHideOption();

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
    void SetMoreOption(bool bShow);

    QComboBox* comboAralmType = nullptr;
    QLineEdit* oNameEdit = nullptr;
    QLineEdit* oIdEdit = nullptr;
    QLineEdit* oAlarmSrcEdit = nullptr;
    QRadioButton* oRadioAll = nullptr;
    QRadioButton* oRadioMale = nullptr;
    QRadioButton* oRadioFemale = nullptr;
    QRadioButton* oRadioUnidentified = nullptr;
    QPushButton* btnOptionHide = nullptr;
    QPushButton* btnMoreOption = nullptr;
    QList<QWidget*> m_lstMore;
    FaceRecordDetail* oDetailForm = nullptr;
    bool m_bMoreOption = false;
};
