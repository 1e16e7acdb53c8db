#pragma once
// Two-way audio and voice broadcast: the service's one voice state, its
// observers and the rules between the two. No sound device is opened: the
// state is all there is, so nothing waits for one.
//
// Every change publishes the new state to the voice-state observers on a
// delivery thread of its own; a change of the broadcast also sends code 39
// in event group 1.

#include "svc/audio/beans_audio.h"
#include "svc/observer.h"

#include <functional>
#include <list>

class CServiceManagerPrivate;
class CStore;

namespace SvcAudio {

// An audio channel's number is its video channel's number plus this.
constexpr qint64 kAudioChnOffset = 0x100000;
constexpr int kMaxBroadcastChannels = 128;
constexpr quint32 kAbilityBroadcast = 32;       // the channel can take part in a broadcast
constexpr quint32 kAbilityAudioPlayback = 0x200; // the device plays audio back

// The video channel that goes with an audio channel.
CHN_ID VideoChnOfAudio(CHN_ID audioChnId);
CHN_ID AudioChnOfVideo(CHN_ID videoChnId);

int Attach(IObserver<CVoiceStateInfo>* pObserver);
int Detach(IObserver<CVoiceStateInfo>* pObserver);

CVoiceStateInfo State();
// Runs fn on the state under the module's lock; when it answers 0 the new
// state is published, and code 39 through d when its broadcast part (running
// flag, voice channel, channels and results) changed. Answers fn's code.
int Change(CServiceManagerPrivate* d, const std::function<int(CVoiceStateInfo&)>& fn);
// Publishes the state as it is (and code 39 when bBroadcast).
void Publish(CServiceManagerPrivate* d, bool bBroadcast);

// A channel's result for a broadcast: 0, 2019 unknown, 2020 offline, 4 not
// an audio channel with ability 32. Runs inside a call.
int BroadcastResult(CStore& store, qint64 chnId);
// The results of ids, in their order.
std::list<CBatchTaskResult> BroadcastResults(CStore& store, const std::list<qint64>& ids);
// Reads the results of a running broadcast again; publishes when one
// changed. Runs inside a call (device states changed).
void Recheck(CServiceManagerPrivate& d);

// Takes the two-way audio off every play session (a broadcast started);
// defined with the play sessions. Runs inside a call.
void EndPaneIntercoms();

// Drops queued notices and forgets the state (service clean-up).
void Reset();
// Waits until the queued notices have been delivered (tests).
bool WaitIdle(int nTimeoutMs);

} // namespace SvcAudio
