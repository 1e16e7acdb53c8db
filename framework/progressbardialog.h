#pragma once
// Progress of one long operation: a bar and a stop button on the frameless
// dialog base. The dialog closes itself when the bar is full; stopped or
// hidden before that, it asks its owner to stop, once per showing.
// An owner creates it once, connects sig_stop once and reuses it for every
// operation (ResetProgress, then show or exec).

#include "framework/dialogex.h"

namespace Ui {
class ProgressBarDialog;
}

class ProgressBarDialog : public DialogEx
{
    Q_OBJECT
public:
    explicit ProgressBarDialog(QWidget* parent = nullptr, int maximum = 100);
    ~ProgressBarDialog() override;

    // Empties the bar, sets its maximum and shows or hides the stop button.
    void ResetProgress(int maximum, bool showStop);
    void HideStopBtn();
    // Keeps the task's identifier; the name is not kept.
    void SetTaskInfo(QString taskName, qint64 taskId);
    qint64 GetTaskId() const;

    int GetValue() const;
    int GetMaximum() const;

signals:
    // The operator or the application asks the owner to stop.
    void sig_stop();

public slots:
    // 100: finished (bar full, dialog closed); any other value is added to
    // the bar, which stops at its maximum.
    void OnChangeProgress(int step);
    // Below the maximum the bar shows the position; from the maximum on the
    // bar is full and the dialog closes.
    void OnChangeProgressByCurrentPos(int position);
    // The bar shows the position up to its maximum; the dialog stays open.
    void OnChangeProgressByCurrentPosV1(int position);

private slots:
    void on_btnStopSearch_clicked();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void SetBarValue(int lValue);
    void ReportStop();

    Ui::ProgressBarDialog* m_pUi = nullptr;
    qint64 m_lTaskId = 0;
    // sig_stop has been emitted in the current showing.
    bool m_bStopReported = false;
};
