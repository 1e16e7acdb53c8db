#pragma once
// The audio page (page 13): the two-way audio tab (permission 5) and the
// broadcast tab (permission 6). The page is the voice-state observer of both
// tabs: each notice reaches both, on the GUI thread, by value. The
// broadcast tab is built when it is first shown or asked for, and then gets
// the last notice.

#include "framework/pageform.h"
#include "svc/audio/beans_audio.h"
#include "svc/observer.h"

class BroadcastForm;
class IntercomForm;
class LazyTabs;
class QTabWidget;

class AudioForm : public PageForm, public IObserver<CVoiceStateInfo>
{
    Q_OBJECT

public:
    explicit AudioForm(QWidget* parent = nullptr);
    ~AudioForm() override;

    void InitPage() override;
    void OnPageClose() override;
    // Library thread: queues a copy.
    void Update(CVoiceStateInfo* pInfo) override;

    IntercomForm* Intercom() const { return m_pIntercom; }
    // Built now when it is not yet.
    BroadcastForm* Broadcast() const;
    QTabWidget* Tabs() const { return m_pTabWidget; }

signals:
    void voice_status(CVoiceStateInfo oInfo);

private slots:
    void OnVoiceStatus(CVoiceStateInfo oInfo);

private:
    enum Row
    {
        kIntercomRow,
        kBroadcastRow,
    };
    BroadcastForm* BuiltBroadcast() const;

    QTabWidget* m_pTabWidget = nullptr;
    LazyTabs* m_pLazy = nullptr;
    IntercomForm* m_pIntercom = nullptr;
    CVoiceStateInfo m_oLastVoice;
    bool m_bVoiceKnown = false;
    bool m_bInitialised = false;
};
