// Copies of stream and play-type numbers (lines 2 to 5, 7 and 8) and what is none.
const int kAdaptStream = 10;
constexpr int kStreamAuto = 10;
const int kPlayTypeSequence = 6;
void Bind(CViewRes& oRes) { oRes.oChnRes.nStream = 10; }
void Fallback(int& nStream) {
    nStream = 1; }
void Default(CVideoParam* p) { p->nStreamType = 2; }
// None of these: a declaration, a count, a named stream, a size.
int nStream = 0;
const int kMaxStreams = 16;
void Named(CViewRes& oRes) { oRes.oChnRes.nStream = VIDEO_STREAM_ADAPT; int nStreams = 2; (void)nStreams; }
const int kMainStreamMaxPanes = 4;
