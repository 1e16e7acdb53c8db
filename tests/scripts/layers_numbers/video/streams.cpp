// Streams, item roles and capabilities written as numbers.
void Play(VideoPlay* pPane, CHN_ID lChnId, int nStream)
{
    pPane->StopAndPlayLive(lChnId, 1);
    if (nStream == 10)
        emit play_stream(lChnId, 0);
}
enum { kRoleTime = 14 };
qint64 Time(const QListWidgetItem& item) { return item.data(14).toLongLong(); }
bool Offered(CServiceManager* pSvc) { return pSvc->GetUiCapability(18) != 0; }
const AccessRule kRules[] = {{3, {kEditView}}, {9, {}}};
const CreateStep kSteps[] = {{6, {{15, TAB_PAGE_EMAP}}}};
// Not numbers of these kinds: a count of streams, a progress step.
bool Two(int nStreams) { return nStreams == 2; }
// A right asked of the service past UserRights.
bool MayEdit(CServiceManager* pSvc) { return pSvc->SessionQueryUserPermission(SvcOps::kEmapEdit) == 1; }
