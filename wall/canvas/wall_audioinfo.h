#pragma once
// "Audio Management": the operator picks the wall's audio output channel
// from "No output" and the wall's channels; a channel some sub-window sends
// its sound to carries the "in use" icon.

#include "framework/dialogex.h"
#include "wall_audiochannel.h"

#include <map>

namespace Ui {
class WallAudioInfo;
}

class WallAudioInfo : public DialogEx
{
    Q_OBJECT
public:
    explicit WallAudioInfo(QWidget* parent = nullptr);
    ~WallAudioInfo() override;

    // Fills the list and selects the channel lCurChn ("No output" when the
    // map has no such channel).
    void SetAudioInfo(qint64 lCurChn, std::map<qint64, WallAudioChannel>* pMap);
    // The selected channel; 0 for "No output".
    qint64 GetSelAudioChn();

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    Ui::WallAudioInfo* ui = nullptr;
};
