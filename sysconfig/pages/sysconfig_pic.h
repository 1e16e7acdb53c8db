#pragma once
// Settings page of record 2: snapshot mode, continuous count and interval,
// format and folder.

#include "page_record.h"
#include "svc/settings/beans_settings.h"

#include <QWidget>

class CustomEdit;
class QButtonGroup;
class QComboBox;
class QPushButton;
class QRadioButton;

class SysConfigPic : public QWidget
{
    Q_OBJECT
public:
    explicit SysConfigPic(QWidget* parent = nullptr);

    int SaveConfig();
    bool IsLoaded() const { return m_oRecord.IsLoaded(); }

    QRadioButton* rbtnModeAuto = nullptr;
    QRadioButton* rbtnModeManual = nullptr;
    QComboBox* SnapInterval = nullptr;
    QComboBox* SnapNumber = nullptr;
    QRadioButton* rbtnFormatJPEG = nullptr;
    QRadioButton* rbtnFormatBMP = nullptr;
    CustomEdit* oImgPath = nullptr;
    QPushButton* btnImgBrowse = nullptr;
    QPushButton* btnDefault = nullptr;

private slots:
    void on_btnImgBrowse_clicked();
    void on_btnDefault_clicked();

private:
    void LoadConfig();

    PageRecord<CSnapshotParam> m_oRecord{SYSCFG_SNAPSHOT, PageUi::ClientTexts};
    QButtonGroup* m_pModeGroup = nullptr;
    QButtonGroup* m_pFormatGroup = nullptr;
};
