#include "style_table.h"

#include "svc/commonutil.h"
#include "svc/core/picturegate.h"
#include "svc/servicemanager.h"

#include <QColor>
#include <QCoreApplication>
#include <QIcon>
#include <QThread>

namespace {

struct StyleText
{
    int nId;
    const char* pszText;
};

const StyleText kStyles[] = {
#include "style_table.inc"
    // Entries not in the generated list.
    {0, "QPushButton{background-image:url(res/custom/mainFrame_logo.png);"
        "min-width:131px;max-width:131px;min-height:60px;max-height:60px;border:0px;}"
        "QPushButton:hover{background-color:#68A6ED;}"
        "QPushButton:pressed{background-color:#FFFFFF;}"},
    {423, "QPushButton{background-color: #519AED; color:#FFFFFF;} QFrame{background-color: #519AED;}"},
    {424, "QPushButton{background-color: transparent; color:#FFFFFF;} QFrame{background-color: #519AED;}"},
    {425, "QPushButton{background-color: #212122; color:#C7C7C7;} QFrame{background-color: #212122;}"},
    {529, "QFrame{border:none;background-color:#D1D1D1;min-height:1px;max-height:1px;}"},
    {530, "QFrame{border:none;background-color:#4B90DE;min-height:1px;max-height:1px;}"},
};

// Style index of a module button -> style id; 0 for "no style", -1 invalid.
const int kModelBtnStyleIds[] = {
    0,                      // 0
    434, 435,               // 1, 2
    437, 438, 436,          // 3, 4, 5
    439, 439,               // 6, 7
    441, 442, 443, 444,     // 8..11
    446, 447, 448, 449,     // 12..15
    451, 452, 453, 454,     // 16..19
    -1,                     // 20
    445, 450,               // 21, 22
};

const QLatin1String kModuleFolder("res/");

// Makes the pictures beside the executable absolute: a text that is such a
// path, and every url(res/...) of a style sheet. Inside url() the path is
// quoted, so that a folder with blanks stays one token.
QString ResolveModuleFiles(const QString& strText, const QString& strModulePath)
{
    if (strText.startsWith(kModuleFolder))
        return strModulePath + strText;

    static const QLatin1String kUrl("url(res/");
    if (!strText.contains(kUrl))
        return strText;

    QString strOut;
    int nFrom = 0;
    for (int nPos = strText.indexOf(kUrl); nPos >= 0; nPos = strText.indexOf(kUrl, nFrom)) {
        const int nPathStart = nPos + 4; // after "url("
        const int nEnd = strText.indexOf(QLatin1Char(')'), nPathStart);
        if (nEnd < 0)
            break; // unterminated: leave the rest as it is
        strOut += strText.midRef(nFrom, nPathStart - nFrom);
        strOut += QLatin1Char('"') + strModulePath + strText.midRef(nPathStart, nEnd - nPathStart)
                  + QLatin1Char('"');
        nFrom = nEnd;
    }
    strOut += strText.midRef(nFrom);
    return strOut;
}

} // namespace

StyleTable* StyleTable::s_pInstance = nullptr;

StyleTable* StyleTable::GetInstance()
{
    if (!s_pInstance) {
        s_pInstance = new StyleTable();
        s_pInstance->InitStyles();
    }
    return s_pInstance;
}

void StyleTable::ReleaseInstance()
{
    delete s_pInstance;
    s_pInstance = nullptr;
}

StyleTable::StyleTable() = default;
StyleTable::~StyleTable() = default;

void StyleTable::InitStyles()
{
    const QString strModulePath = CCommonUtil::GetModulePath();
    for (const StyleText& entry : kStyles)
        m_mapStyle.insert(entry.nId, ResolveModuleFiles(QString::fromUtf8(entry.pszText), strModulePath));
}

QString StyleTable::GetStyle(int id) const
{
    return m_mapStyle.value(id);
}

QColor StyleTable::GetColor(int id) const
{
    // QColor(QString) warns about texts that are no colour; ask first.
    const QString strText = GetStyle(id);
    if (!QColor::isValidColor(strText))
        return QColor();
    return QColor(strText);
}

QIcon StyleTable::GetIcon(int id) const
{
    const QString strFile = GetStyle(id);
    if (strFile.isEmpty())
        return QIcon();
    // The program's own files are read through the picture gate too.
    const QImage picture = CPictureGate::DecodeFile(strFile, QSize());
    return picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture));
}

QString StyleTable::GetModelBtnStyle(int index) const
{
    const int nCount = static_cast<int>(sizeof(kModelBtnStyleIds) / sizeof(kModelBtnStyleIds[0]));
    const int nId = (index >= 0 && index < nCount) ? kModelBtnStyleIds[index] : -1;
    if (nId < 0) {
        CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 3, "style_table",
                                __LINE__, QStringLiteral("Invalid model btn [%1]").arg(index));
        return QString();
    }
    if (nId == 0)
        return QString();
    return GetStyle(nId);
}
