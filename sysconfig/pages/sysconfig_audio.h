#pragma once
// Settings page of record 1: audio encoding and sampling rate. AAC-LC is
// offered only with the language "Chs"; G.711 fixes the rate to 8 kHz.

#include "page_record.h"
#include "svc/settings/beans_settings.h"

#include <QWidget>

class QComboBox;
class QPushButton;

class SysConfigAudio : public QWidget
{
    Q_OBJECT
public:
    explicit SysConfigAudio(QWidget* parent = nullptr);

    int SaveConfig();
    bool IsLoaded() const { return m_oRecord.IsLoaded(); }

    QComboBox* oEncode = nullptr;
    QComboBox* oSample = nullptr;
    QPushButton* btnDefault = nullptr;

private slots:
    void on_btnDefault_clicked();
    void changeRateState(int nIndex);

private:
    void LoadConfig();

    PageRecord<CAudioParam> m_oRecord{SYSCFG_AUDIO, PageUi::ClientTexts};
};
