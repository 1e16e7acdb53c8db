#include "txt_logstr.h"

namespace {

struct CodeText
{
    int nCode;
    const char* pszText;
};

const CodeText kLogStrs[] = {
#include "txt_logstr_table.inc"
#include "txt_logstr_service.inc"
};

} // namespace

TxtLogStr* TxtLogStr::s_pInstance = nullptr;

TxtLogStr* TxtLogStr::GetInstance()
{
    if (!s_pInstance) {
        s_pInstance = new TxtLogStr();
        s_pInstance->InitLogStr();
    }
    return s_pInstance;
}

TxtLogStr::TxtLogStr()
    : QObject(nullptr)
{
}

TxtLogStr::~TxtLogStr() = default;

void TxtLogStr::InitLogStr()
{
    for (const CodeText& entry : kLogStrs)
        m_mapLogStr.insert(entry.nCode, tr(entry.pszText));
}

QString TxtLogStr::GetLogStr(int code) const
{
    return m_mapLogStr.value(code);
}
