#pragma once
// The two-way audio tab's tree: every audio channel, draggable when online;
// a double click on an online audio channel asks for two-way audio with it
// (play_audio). The channel in two-way audio carries the intercom sign; the
// panel follows the service's voice state itself, also while hidden.

#include "audio_channel_panel.h"
#include "svc/observer.h"
#include "svc/audio/beans_audio.h"

class IntercomPanel : public AudioChannelPanel, public IObserver<CVoiceStateInfo>
{
    Q_OBJECT

public:
    explicit IntercomPanel(QWidget* parent = nullptr);
    ~IntercomPanel() override;

    // Voice-state notices (library thread): queued on by value.
    void Update(CVoiceStateInfo* pInfo) override;
    qint64 IntercomChnId() const { return m_lIntercomChnId; }

signals:
    void play_audio(CHN_ID lChnId);
    void voice_status(CVoiceStateInfo oInfo);

private slots:
    void OnVoiceStatus(CVoiceStateInfo oInfo);

protected:
    bool FilterChannel(const CChannelBean& oChn, QStringList& lstStatusIcon) override;
    void onTreeItemDoubleClicked(QModelIndex& index) override;

private:
    qint64 m_lIntercomChnId = -1;
};
