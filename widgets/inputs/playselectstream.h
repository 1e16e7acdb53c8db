#pragma once
// The modal dialog that asks which stream (main, sub, third, or the automatic
// stream where the wall decoders take it) is used when several channels are
// sent at once. Callers run exec() and, on acceptance, read GetStream().

#include "framework/dialogex.h"

namespace Ui {
class PlaySelectStream;
}

class PlaySelectStream : public DialogEx
{
    Q_OBJECT
public:
    explicit PlaySelectStream(QWidget* parent = nullptr);
    ~PlaySelectStream() override;

    // The chosen stream type (0, 1, 2 or 10); 0 when nothing is chosen.
    int GetStream();

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    void AddStream(unsigned nType);

    Ui::PlaySelectStream* m_pUi = nullptr;
};
