// Streams as numbers in shapes the lines of the other files do not have (lines 2 to 8).
void Auto(CPatrolRes& oRes, bool bAuto) { oRes.nStream = bAuto ? 10 : 1; }
void Batch(WallPane* pPane, const CRXCCapability& oCap) { pPane->BatchPlay(lstChn, oCap.bAutoStream ? 10 : 0, false); }
void Fill(QComboBox* pCbx) { for (int nStream : {10, 0, 1, 2}) pCbx->addItem(Name(nStream), nStream); }
const int kStreams[] = {0, 1, 2};
void Offer(QComboBox* pCombo) { pCombo->addItem(PatrolList::StreamTypeName(10), 10); }
void Add(PlaySelectStream& oDlg) { oDlg.AddStream(2); }
QAction* Main(QObject* pOwner) { return new QAction(StreamNames::Name(0), pOwner); }
// None of these: flags, a state, a frame rate, a count, named streams.
void Flags(CVideoParam& p, bool b) { p.bMaxWndMainStream = b ? 1 : 0; p.nStreamState = b ? 1 : 4; }
int Frames(bool bStream) { return bStream ? 25 : 30; }
void Count(QComboBox* pCombo, int nStreams) { pCombo->addItem(tr("Streams"), nStreams); }
void Named(CPatrolRes& oRes, bool bAuto) { oRes.nStream = bAuto ? STREAM_TYPE_AUTO : STREAM_TYPE_SUB; }
void Each(QComboBox* pCbx) { for (int nStream : {VIDEO_STREAM_ADAPT, VIDEO_STREAM_MAIN}) pCbx->addItem(Name(nStream), nStream); }
void Sub(QComboBox* pCombo) { pCombo->addItem(tr("Sub Stream"), STREAM_TYPE_SUB); }
