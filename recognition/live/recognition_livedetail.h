#pragma once
// The base of the detail dialogs of the live face and vehicle pages: the
// shown record's id and kind, and the Previous / Next / Cancel row.
// Previous and Next ask the page to refill the open dialog with the record
// one step away (the page wraps around); Cancel closes the dialog. Each
// dialog builds the row's frame and gives the texts in its own words.

#include "framework/dialogex.h"
#include "svc/core/beans_core.h"

class QHBoxLayout;
class QPushButton;

class RecognitionLiveDetail : public DialogEx
{
    Q_OBJECT
public:
    COMMON_ID AlarmId() const { return m_lAlarmId; }
    qint32 EventType() const { return m_lEventType; }
    QPushButton* PreButton() const { return btnPre; }
    QPushButton* NextButton() const { return btnNext; }

signals:
    // bFromStrip: the record is a strip tile's, so the page steps the strip.
    void show_pre(COMMON_ID lAlarmId, qint32 lEventType, bool bFromStrip);
    void show_next(COMMON_ID lAlarmId, qint32 lEventType, bool bFromStrip);

public slots:
    void on_btnCancel_clicked();
    void on_btnPre_clicked();
    void on_btnNext_clicked();

protected:
    explicit RecognitionLiveDetail(QWidget* parent);
    // Adds Previous, Next and Cancel, children of pRow, to pButtons and
    // connects them.
    void AddStepButtons(QWidget* pRow, QHBoxLayout* pButtons, const QString& strPrevious, const QString& strNext,
                        const QString& strCancel);
    // Whether the shown record came from the strip.
    virtual bool FromStrip() const { return false; }

    COMMON_ID m_lAlarmId = -1;
    qint32 m_lEventType = -1;
    QPushButton* btnPre = nullptr;
    QPushButton* btnNext = nullptr;
    QPushButton* btnCancel = nullptr;
};
