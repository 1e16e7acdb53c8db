/*
 * Registers the value types of the panes' queued signals with Qt's metatype system, once per
 * process.
 */
#include "video_types.h"

#include "sync_clock.h"

#include <QDate>

namespace {

template <typename T>
void RegisterAs(const char* name)
{
    // Qt finds the arguments of a string-based queued connection by the type name as spelled in
    // the signature, so a typedef such as RECORD_LIST is registered under its own name; a type
    // added to such a signal needs an entry in RegisterAll.
    qRegisterMetaType<T>(name);
}

void RegisterAll()
{
    RegisterAs<CHN_ID>("CHN_ID");
    RegisterAs<N_TIME_T>("N_TIME_T");
    RegisterAs<COMMON_ID>("COMMON_ID");
    RegisterAs<N_HWND>("N_HWND");
    RegisterAs<DEV_ID>("DEV_ID");
    RegisterAs<N_BOOL>("N_BOOL");
    RegisterAs<QList<CHN_ID>>("QList<CHN_ID>");
    RegisterAs<MacroBlocks>("MacroBlocks");
    RegisterAs<RECORD_SRC_E>("RECORD_SRC_E");
    RegisterAs<CRecordBean>("CRecordBean");
    RegisterAs<RECORD_LIST>("RECORD_LIST");
    RegisterAs<RECORDTAG_LIST>("RECORDTAG_LIST");
    RegisterAs<RECORDLOCK_LIST>("RECORDLOCK_LIST");
    RegisterAs<CSearchRecordInfo>("CSearchRecordInfo");
    RegisterAs<CRecMonthInfo>("CRecMonthInfo");
    RegisterAs<CRecMonthResult>("CRecMonthResult");
    RegisterAs<CPlaybackTagInfo>("CPlaybackTagInfo");
    RegisterAs<CPlaybackLockInfo>("CPlaybackLockInfo");
    RegisterAs<CEventBean>("CEventBean");
    RegisterAs<SrcRecordMap>("SrcRecordMap");
    RegisterAs<ChnSrcRecordMap>("ChnSrcRecordMap");
    RegisterAs<RecordPair>("RecordPair");
    RegisterAs<SrcRecordPair>("SrcRecordPair");
    RegisterAs<ChnRecordMap>("ChnRecordMap");
    RegisterAs<ChnSnapMap>("ChnSnapMap");
    RegisterAs<ChnTagMap>("ChnTagMap");
    RegisterAs<ChnLockMap>("ChnLockMap");
    RegisterAs<CSyncPoint>("CSyncPoint");
}

} // namespace

void RegisterVideoMetaTypes()
{
    // A local static is initialised once, even when first calls run concurrently. The comma
    // operator drops the void result of RegisterAll and yields true.
    static const bool s_bDone = (RegisterAll(), true);
    Q_UNUSED(s_bDone);
}
