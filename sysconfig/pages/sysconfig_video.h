/*
 * Declares a settings page whose owner calls SaveConfig when its values are to be stored; loading
 * happens inside the page.
 */
#pragma once
// Settings page of record 0: processing, stream type, display, transport,
// policy and the four switches; GPU decoding switches on at the click.

#include "page_record.h"
#include "svc/settings/beans_settings.h"

#include <QWidget>

class CustomCheck;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

class SysConfigVideo : public QWidget
{
    Q_OBJECT
public:
    explicit SysConfigVideo(QWidget* parent = nullptr);

    int SaveConfig();
    // False means the record was not read, in which case SaveConfig returns 0 without writing.
    bool IsLoaded() const { return m_oRecord.IsLoaded(); }

    QComboBox* cbxProcess = nullptr;
    QRadioButton* radAdaptionStream = nullptr;
    QRadioButton* radDefaultStream = nullptr;
    QComboBox* cbxStreamtype = nullptr;
    QComboBox* cbxDisplay = nullptr;
    QComboBox* cbxProto = nullptr;
    QComboBox* cbxPolicy = nullptr;
    CustomCheck* cbxMain = nullptr;
    CustomCheck* cbxPTZ = nullptr;
    CustomCheck* cbxIVA = nullptr;
    CustomCheck* cbxGPU = nullptr;
    QLabel* label_H264 = nullptr;
    QLabel* label_H265 = nullptr;
    QPushButton* defaultBtn = nullptr;

private slots:
    void on_defaultBtn_clicked();
    void on_cbxGPU_clicked();
    void OnDefaultStream(bool bChecked);

private:
    void LoadConfig();
    void ShowGpuMarks();

    // Holds the record between loading and saving; SaveConfig edits a copy of what it keeps.
    PageRecord<CVideoParam> m_oRecord{SYSCFG_VIDEO, PageUi::ClientTexts};
    // The codecs reported by the latest SetGpuMode call, reset before a new call; ShowGpuMarks
    // reads it.
    tagGpuAbleState m_oGpu;
};
