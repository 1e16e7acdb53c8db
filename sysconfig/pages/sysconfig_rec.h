#pragma once
// Settings page of record 3: formats and folders of local and downloaded
// recordings. A save re-reads the record and changes only these four
// fields, so what a download window stored meanwhile stays.

#include "page_record.h"
#include "svc/settings/beans_settings.h"

#include <QWidget>

class CustomEdit;
class QComboBox;
class QPushButton;

class SysConfigRec : public QWidget
{
    Q_OBJECT
public:
    explicit SysConfigRec(QWidget* parent = nullptr);

    int SaveConfig();
    bool IsLoaded() const { return m_oRecord.IsLoaded(); }

    QComboBox* oLocalFmt = nullptr;
    QComboBox* oDownFmt = nullptr;
    CustomEdit* oLocalPath = nullptr;
    CustomEdit* oDownPath = nullptr;
    QPushButton* btnLocalBrowse = nullptr;
    QPushButton* btnDownBrowse = nullptr;
    QPushButton* btnDefault = nullptr;

private slots:
    void on_btnLocalBrowse_clicked();
    void on_btnDownBrowse_clicked();
    void on_btnDefault_clicked();

private:
    void LoadConfig();
    // The page's own four fields over rec.
    void ApplyFields(CRecordCfgParam& rec) const;

    PageRecord<CRecordCfgParam> m_oRecord{SYSCFG_RECORD, PageUi::ClientTexts};
};
