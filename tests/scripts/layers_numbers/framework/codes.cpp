// A result code's text asked by its number, alone and in a choice (lines 2 and 3).
QString Full() { return VehicleMemberCsv::CodeText(2105); }
QString Left(bool bFull) { return TxtErrCode::GetInstance()->GetErrText(bFull ? 2105 : 1); }
// Not by a number: a named code, a code passed on.
QString Named() { return TxtErrCode::GetInstance()->GetErrText(SVC_ERR_CAMERA_OFFLINE); }
QString Passed(int nCode) { return VehicleMemberCsv::CodeText(nCode); }
