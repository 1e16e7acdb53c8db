// A notice whose kind is a number.
void Failed(const QString& strText)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, strText));
}
void NoticeThread::Fail(const QString& strText) { emit sig_ShowErrMsg(0, strText); }
