#pragma once
// The output format table (codes of the service's tagVideoFmt and their
// texts) and the "Video Wall Resolution" dialog that shows one decoder
// output with the formats it drives and lets the operator pick one.

#include "framework/dialogex.h"
#include "svc/wall/beans_wall.h"

#include <QString>

namespace Ui {
class DecoderChnConfig;
}

// The text of an output format 0..28; empty (and a log line) for any other code.
QString GetVideoFmtText(int nFmt);

class DecoderChnConfig : public DialogEx
{
    Q_OBJECT

public:
    explicit DecoderChnConfig(QWidget* parent = nullptr);
    ~DecoderChnConfig() override;

    // Shows the output with its formats in code order and selects nFormat;
    // an output the service does not know leaves the dialog as it was.
    void SetChannel(CHN_ID lChnId, int nFormat);
    // The chosen code (29 until SetChannel ran).
    int GetFormat() const { return m_nFormat; }

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    Ui::DecoderChnConfig* ui;
    int m_nFormat = VIDEO_FMT_NONE;
};
