/*
 * Supplies the non-template half of the settings pages: dialogs and notices, combo and
 * button-group access, the folder rules and the message texts. SelectData and DataOr work as a
 * pair, so a stored value the list does not offer survives a load and a save. ChooseFolder runs a
 * picked path through FolderRefusal and then StoredFolder, and PageRecord draws its question and
 * notices from here.
 */
#include "page_record.h"

#include "framework/mymessagbox.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "svc/commonutil.h"
#include "widgets/dialogs/file_dialogs.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>

namespace PageUi {

namespace {
// Returns a reference to one function-local object, so SetAskHook and Ask work on the same hook
// and it exists by its first use.
AskHook& askHook()
{
    static AskHook s_hook;
    return s_hook;
}
const int kMaxFolderLength = 128;
} // namespace

int Ask(const QString& strText)
{
    if (askHook())
        return askHook()(strText);
    return MyMessagBox::ShowMsg(MyMessagBox::KindYesNo, strText);
}

// Passing an empty function brings the message box back.
void SetAskHook(AskHook fn)
{
    askHook() = std::move(fn);
}

void Notice(PopMsg::Kind nKind, const QString& strText)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(nKind, strText));
}

void SelectData(QComboBox* pCombo, int nValue)
{
    // findData gives -1 for an unknown value, and index -1 clears the selection, which DataOr then
    // reads as "keep".
    pCombo->setCurrentIndex(pCombo->findData(nValue));
}

int DataOr(const QComboBox* pCombo, int nKept)
{
    if (pCombo->currentIndex() < 0)
        return nKept;
    bool bOk = false;
    const int nValue = pCombo->currentData().toInt(&bOk);
    return bOk ? nValue : nKept;
}

int CheckedOr(const QButtonGroup* pGroup, int nKept)
{
    const int nId = pGroup->checkedId();
    // Tests the button rather than the id, since 0 is a valid id for a page to use.
    return pGroup->checkedButton() ? nId : nKept;
}

QString FolderRefusal(const QString& strPath)
{
    // A path of 128 characters passes and one of 129 is refused.
    if (strPath.size() > kMaxFolderLength)
        return QCoreApplication::translate("SysConfigPage", "The path is too long. Please select a valid one.");
    if (CCommonUtil::IsContainSpecialSymbols(strPath) != 0)
        return QCoreApplication::translate("SysConfigPage", "Equal sign (=) and comma (,) are not allowed in the path.");
    return QString();
}

QString StoredFolder(const QString& strPath)
{
    QString strConverted;
    CCommonUtil::ConvertFolderPath(strPath, strConverted);
    // Checked on the converted text, so "D:/Rec" becomes "D:/Rec/" and "D:/Rec/" stays as it is.
    if (!strConverted.endsWith(QLatin1Char('/')))
        strConverted += QLatin1Char('/');
    return strConverted;
}

QString ChooseFolder(QWidget* pParent, const QString& strTitle, const QString& strCurrent)
{
    const QString strPath = FileDialogs::ExistingFolder(pParent, strTitle, strCurrent, FileDialogs::Documents);
    if (strPath.isEmpty())
        return QString();
    const QString strRefusal = FolderRefusal(strPath);
    if (!strRefusal.isEmpty()) {
        Notice(PopMsg::Kind::Info, strRefusal);
        return QString();
    }
    return StoredFolder(strPath);
}

QString SavedText(Texts eTexts)
{
    return eTexts == SystemTexts
               ? QCoreApplication::translate("SysConfigPage", "System configurations saved successfully.")
               : QCoreApplication::translate("SysConfigPage", "Client configurations saved successfully.");
}

QString FailedText(Texts eTexts)
{
    return eTexts == SystemTexts
               ? QCoreApplication::translate("SysConfigPage", "Failed to save system configurations.")
               : QCoreApplication::translate("SysConfigPage", "Failed to save client configurations.");
}

QString ReadFailedText()
{
    return QCoreApplication::translate("SysConfigPage", "Failed to read client configurations.");
}

QString DefaultQuestion()
{
    return QCoreApplication::translate("SysConfigPage", "Restore values to the defaults?");
}

} // namespace PageUi
