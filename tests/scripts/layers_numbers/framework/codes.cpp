// A result code's text asked by its number, alone and in a choice, and a result compared with one (lines 2 to 4).
QString Full() { return VehicleMemberCsv::CodeText(2105); }
QString Left(bool bFull) { return TxtErrCode::GetInstance()->GetErrText(bFull ? 2105 : 1); }
bool Slave(int nResult, int nLoginResult) { return nResult == 2126 || nLoginResult != 2066; }
// Not by a number: a named code, a code passed on, a width, a result compared with a name.
QString Named() { return TxtErrCode::GetInstance()->GetErrText(SVC_ERR_CAMERA_OFFLINE); }
QString Passed(int nCode) { return VehicleMemberCsv::CodeText(nCode); }
bool Wide(int nWidth) { return nWidth == 1920; }
bool Wrong(int nResult) { return nResult == SVC_ERR_WRONG_LOGIN; }
