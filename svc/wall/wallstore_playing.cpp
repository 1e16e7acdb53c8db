/*
 * Starts, stops and binds what a sub-window shows live: a camera, a local input of the wall's
 * decoder or an alarm-linked live. The starting calls check the request's own values, then pass
 * playChannel a callback that tests the source and fills in the record; the stopping and binding
 * calls use changeSub directly. The play type in the stored record decides what is allowed.
 * RealPlay will not replace an alarm-linked live and StopPlay will not stop one, while
 * StartLinkLive and BindChannel replace whatever is there.
 */
#include "wallstore.h"

#include "screenpowerstore.h"

#include "svc/commonutil.h"
#include "svc/core/jsonitems.h"
#include "svc/core/queryrun.h"
#include "svc/resultcode.h"
#include "svc/core/store.h"
#include "svc/view/viewstore.h"
#include "svc/core/svcconfig.h"
#include "wall_layouts.h"
#include "wallseqstore.h"
#include "wallaudiostore.h"
#include "wallpicturestore.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include "wallstore_p.h"

using namespace wallstore_p;

// ---- playing -----------------------------------------------------------------------

int CWallStore::RealPlay(CStore& store, CVideoWallLiveParam& param, bool& changed)
{
    // Cleared here as well because the parameter check returns before changeSub gets to do it.
    changed = false;
    // Either field marks the request as one for a local input, and a video channel is then
    // refused. The reverse is allowed: a live request whose channel is a local input plays as an
    // input, because the channel's own type decides below.
    const bool asInput = param.nPlayType == WALL_PLAY_LOCAL_INPUT || param.nChnType == CHANNEL_TYPE_LOCAL_INPUT_2;
    if (!wallValidStream(param.nStream) || param.lChnId <= 0
        || (param.nPlayType != WALL_PLAY_LIVE && param.nPlayType != WALL_PLAY_LOCAL_INPUT))
        return SVC_ERR_INVALID_PARAM;
    return playChannel(store, param, changed,
                       [&](QSqlDatabase&, const Target& t, const ChannelFacts& c, CVideoWallSceneSubWndInfo& sub,
                           CVideoWallLiveParam& result) -> int {
                           const int code = checkSource(c, t, asInput, true);
                           if (code != SVC_OK)
                               return code;
                           if (t.cur.nPlayType == WALL_PLAY_ALARM_LIVE)
                               return kErrAlarmLivePlaying;
                           // A local input has one picture: stream 0.
                           if (isLocalInput(c.type)) {
                               showChannel(c, param.lChnId, CHANNEL_TYPE_LOCAL_INPUT_2, 0, WALL_PLAY_LOCAL_INPUT, 0,
                                           sub, result);
                               // showChannel leaves this field alone, so the caller learns here
                               // which type was really stored.
                               result.nChnType = sub.nChnType;
                           } else {
                               // The record gets the resolved stream; param keeps the one that was
                               // asked for.
                               const int stream = resolveStream(store, param.nStream, t.layout);
                               showChannel(c, param.lChnId, CHANNEL_TYPE_VIDEO, stream, WALL_PLAY_LIVE, 0, sub,
                                           result);
                           }
                           return SVC_OK;
                       });
}

int CWallStore::StartLinkLive(CStore& store, CVideoWallLiveParam& param, bool& changed)
{
    changed = false;
    // The play type in param is not checked, since the record becomes WALL_PLAY_ALARM_LIVE in any
    // case.
    if (!wallValidStream(param.nStream) || param.lChnId <= 0)
        return SVC_ERR_INVALID_PARAM;
    return playChannel(store, param, changed,
                       [&](QSqlDatabase& db, const Target& t, const ChannelFacts& c, CVideoWallSceneSubWndInfo& sub,
                           CVideoWallLiveParam& result) -> int {
                           // checkSource would accept a local input of the wall's own decoder, so
                           // inputs are turned away before it is asked.
                           int code = isLocalInput(c.type) ? int(SVC_ERR_INVALID_PARAM)
                                                           : checkSource(c, t, false, true);
                           int taskNo = 0;
                           // Drawn only once the source has passed. Each start takes a new number,
                           // so starting again in the same sub-window makes the earlier number
                           // useless for StopLinkLive.
                           if (code == SVC_OK)
                               code = nextTaskNo(db, taskNo);
                           if (code != SVC_OK)
                               return code;
                           const int stream = resolveStream(store, param.nStream, t.layout);
                           showChannel(c, param.lChnId, CHANNEL_TYPE_VIDEO, stream, WALL_PLAY_ALARM_LIVE, taskNo, sub,
                                       result);
                           return SVC_OK;
                       });
}

int CWallStore::StopPlay(CStore& store, WALL_ID wallId, int wndId, int subWnd, bool& changed)
{
    return changeSub(store, wallId, wndId, subWnd, changed,
                     [](QSqlDatabase&, const Target& t, CVideoWallSceneSubWndInfo& sub) {
                         // Stopping an idle sub-window succeeds, and changed stays false because
                         // the record is left as it was.
                         if (t.cur.nPlayType == WALL_PLAY_NONE)
                             return int(SVC_OK);
                         // Alarm-linked lives and playbacks are refused here; StopLinkLive and
                         // StopPlayback end them and ask for their number.
                         if (t.cur.nPlayType != WALL_PLAY_LIVE && t.cur.nPlayType != WALL_PLAY_LOCAL_INPUT)
                             return int(SVC_ERR_INVALID_PARAM);
                         // Channel, type and stream stay in the record, so the sub-window remains
                         // bound to what it was showing.
                         sub.nPlayType = WALL_PLAY_NONE;
                         sub.nSessionId = 0;
                         sub.nPreset = 0;
                         return int(SVC_OK);
                     });
}

int CWallStore::StopLinkLive(CStore& store, WALL_ID wallId, int wndId, int subWnd, int taskNo, bool& changed)
{
    return changeSub(store, wallId, wndId, subWnd, changed,
                     [taskNo](QSqlDatabase&, const Target& t, CVideoWallSceneSubWndInfo& sub) {
                         // The number guards a newer live: if task 7 was replaced by task 8, a
                         // late stop for 7 gets SVC_ERR_NOT_FOUND and 8 plays on.
                         if (t.cur.nPlayType != WALL_PLAY_ALARM_LIVE || t.cur.nSessionId != taskNo)
                             return int(SVC_ERR_NOT_FOUND);
                         sub.nPlayType = WALL_PLAY_NONE;
                         sub.nSessionId = 0;
                         sub.nPreset = 0;
                         return int(SVC_OK);
                     });
}

int CWallStore::BindChannel(CStore& store, WALL_ID wallId, int wndId, int subWnd, CHN_ID chnId, int stream, int bind,
                            bool& changed)
{
    changed = false;
    if (bind != 0 && bind != 1)
        return SVC_ERR_INVALID_PARAM;
    // Unbinding ignores chnId and stream, so they are checked only for binding.
    if (bind == 1 && (chnId <= 0 || !wallValidStream(stream)))
        return SVC_ERR_INVALID_PARAM;
    return changeSub(store, wallId, wndId, subWnd, changed,
                     [&](QSqlDatabase& db, const Target& t, CVideoWallSceneSubWndInfo& sub) {
                         // Built from an empty record, so play type, session and preset fall back
                         // to their initial values whether binding or unbinding; only the number
                         // and the audio output are carried over. After unbinding with untouched
                         // audio settings the record is empty, and writeSub deletes its row.
                         CVideoWallSceneSubWndInfo next;
                         next.nSubWndId = t.cur.nSubWndId;
                         next.oAudioOut = t.cur.oAudioOut;
                         if (bind == 1) {
                             ChannelFacts c;
                             int code = loadChannel(db, chnId, c);
                             if (code == SVC_OK)
                                 code = checkSource(c, t, false, false);
                             if (code != SVC_OK)
                                 return code;
                             const bool input = isLocalInput(c.type);
                             next.lChnId = chnId;
                             next.nChnType = input ? int(CHANNEL_TYPE_LOCAL_INPUT_2) : int(CHANNEL_TYPE_VIDEO);
                             next.nStream = input ? 0 : stream;
                             next.nSignalState = c.signal;
                             next.nInputState = c.interfaceType;
                         }
                         sub = next;
                         return int(SVC_OK);
                     });
}
