#pragma once
// What every settings page does with its record: read it and keep the kept
// copy, select combo entries by item data, keep the kept value for a
// control left without a valid choice, store only a changed record, and
// run the Default question and reset with the page's notice texts.
//
// A page that could not read its record shows "Failed to read client
// configurations.", is disabled and stores nothing.

#include "framework/popmsg.h"
#include "svc/servicemanager.h"

#include <QString>
#include <functional>

class QButtonGroup;
class QComboBox;
class QWidget;

namespace PageUi {

// Which notices the page's Default button gives.
enum Texts { ClientTexts, SystemTexts };

// The question box (Yes/No); 1 for Yes. Tests answer it through the hook.
int Ask(const QString& strText);
using AskHook = std::function<int(const QString&)>;
void SetAskHook(AskHook fn);

// An information (1) or error (0) notice in the notice window.
void Notice(PopMsg::Kind nKind, const QString& strText);

// The entry whose item data equals nValue; none when no entry has it.
void SelectData(QComboBox* pCombo, int nValue);
// The current entry's item data, or nKept when none is current.
int DataOr(const QComboBox* pCombo, int nKept);
// The checked button's id, or nKept when none is checked.
int CheckedOr(const QButtonGroup* pGroup, int nKept);

// The folder chooser of the path fields: asks for a folder starting at
// strCurrent and answers it with one trailing "/"; empty when cancelled or
// refused (too long, "=" or ",", with a notice).
QString ChooseFolder(QWidget* pParent, const QString& strTitle, const QString& strCurrent);
// The folder rule alone: an empty text when the path is taken, else the
// notice that refuses it.
QString FolderRefusal(const QString& strPath);
// strPath with exactly one trailing "/", in the stored form.
QString StoredFolder(const QString& strPath);

QString SavedText(Texts eTexts);
QString ReadFailedText();
QString DefaultQuestion();
QString FailedText(Texts eTexts);

} // namespace PageUi

template <class Rec>
class PageRecord
{
public:
    PageRecord(int nType, PageUi::Texts eTexts) : m_nType(nType), m_eTexts(eTexts) {}

    // Reads the record. A failure is reported once, disables pPage and
    // leaves the page out of every save.
    bool Load(QWidget* pPage)
    {
        Rec oRec{};
        const int nRc = CServiceManager::GetInstance()->GetSysConfig(m_nType, oRec);
        if (nRc != 0) {
            if (m_bLoaded)
                PageUi::Notice(PopMsg::Kind::Failure, PageUi::ReadFailedText());
            m_bLoaded = false;
            if (pPage)
                pPage->setEnabled(false);
            return false;
        }
        m_oKept = oRec;
        return true;
    }

    bool IsLoaded() const { return m_bLoaded; }
    const Rec& Kept() const { return m_oKept; }
    int Type() const { return m_nType; }

    // 0 when unchanged (no service call) or stored; else the service's code.
    int Store(const Rec& oRec)
    {
        if (!m_bLoaded || oRec == m_oKept)
            return 0;
        const int nRc = CServiceManager::GetInstance()->SetSysConfig(m_nType, oRec);
        if (nRc == 0)
            m_oKept = oRec;
        return nRc;
    }

    // A record stored by the page itself becomes the kept copy.
    void Adopt(const Rec& oRec) { m_oKept = oRec; }

    // The Default button: the question, the reset, fnReload, the notice.
    void RunDefault(const std::function<void()>& fnReload)
    {
        if (PageUi::Ask(PageUi::DefaultQuestion()) != 1)
            return;
        if (CServiceManager::GetInstance()->ResetSysConfig(m_nType) != 0) {
            PageUi::Notice(PopMsg::Kind::Info, PageUi::FailedText(m_eTexts));
            return;
        }
        fnReload();
        PageUi::Notice(PopMsg::Kind::Info, PageUi::SavedText(m_eTexts));
    }

private:
    int m_nType;
    PageUi::Texts m_eTexts;
    Rec m_oKept{};
    bool m_bLoaded = true;
};
