#include "video_types.h"

#include <QDate>

namespace {

template <typename T>
void RegisterAs(const char* name)
{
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
    RegisterAs<RECORD_SRC_E>("RECORD_SRC_E");
    RegisterAs<RECORDTAG_LIST>("RECORDTAG_LIST");
    RegisterAs<RECORDLOCK_LIST>("RECORDLOCK_LIST");
    RegisterAs<SrcRecordMap>("SrcRecordMap");
    RegisterAs<MacroBlocks>("MacroBlocks");
    RegisterAs<SrcRecordPair>("SrcRecordPair");

    RegisterAs<RECORD_LIST*>("RECORD_LIST*");
    RegisterAs<RECORDTAG_LIST*>("RECORDTAG_LIST*");
    RegisterAs<RECORDLOCK_LIST*>("RECORDLOCK_LIST*");
    RegisterAs<QList<CHN_ID>*>("QList<CHN_ID>*");
    RegisterAs<CSearchRecordInfo*>("CSearchRecordInfo*");
    RegisterAs<CRecMonthInfo*>("CRecMonthInfo*");
    RegisterAs<CRecMonthResult*>("CRecMonthResult*");
    RegisterAs<CRecordBean*>("CRecordBean*");
    RegisterAs<CEventBean*>("CEventBean*");
    RegisterAs<CEventBean>("CEventBean");
    RegisterAs<CPlaybackTagInfo*>("CPlaybackTagInfo*");
    RegisterAs<CPlaybackLockInfo*>("CPlaybackLockInfo*");
    RegisterAs<N_BOOL*>("N_BOOL*");

    // Composite answers, under their typedef and their spelled-out names.
    RegisterAs<SrcRecordMap*>("SrcRecordMap*");
    RegisterAs<SrcRecordMap*>("QMap<RECORD_SRC_E,RECORD_LIST>*");
    RegisterAs<ChnSrcRecordMap*>("ChnSrcRecordMap*");
    RegisterAs<ChnSrcRecordMap*>("QMap<CHN_ID,QMap<RECORD_SRC_E,RECORD_LIST> >*");
    RegisterAs<RecordPair*>("RecordPair*");
    RegisterAs<RecordPair*>("QPair<CRecordBean,RECORD_LIST>*");
    RegisterAs<SrcRecordPair*>("SrcRecordPair*");
    RegisterAs<SrcRecordPair*>("QPair<RECORD_SRC_E,RECORD_LIST>*");
    RegisterAs<ChnRecordMap*>("ChnRecordMap*");
    RegisterAs<ChnRecordMap*>("std::map<CHN_ID,RECORD_LIST>*");
    RegisterAs<ChnSnapMap*>("ChnSnapMap*");
    RegisterAs<ChnSnapMap*>("std::map<CHN_ID,SNAP_LIST>*");
    RegisterAs<ChnTagMap*>("ChnTagMap*");
    RegisterAs<ChnTagMap*>("std::map<CHN_ID,RECORDTAG_LIST>*");
    RegisterAs<ChnLockMap*>("ChnLockMap*");
    RegisterAs<ChnLockMap*>("std::map<CHN_ID,RECORDLOCK_LIST>*");
}

} // namespace

void RegisterVideoMetaTypes()
{
    static const bool s_bDone = (RegisterAll(), true);
    Q_UNUSED(s_bDone);
}
