// The service's own records: a stream type written as its number.
CVideoParam defaultVideo() { CVideoParam p; p.nStreamType = 10; return p; }
void Main(CVideoStreamDetailInfo& main) { main.nStreamType = STREAM_TYPE_MAIN; }
