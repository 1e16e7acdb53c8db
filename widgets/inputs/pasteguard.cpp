/*
 * Checks a paste by building the text it would produce and testing that before the edit is
 * touched. Install hangs an event filter on the edit, which catches the paste keys and replaces
 * the context menu with the one from CreateMenu. Both ways ask Fits and end in the same notice on
 * refusal.
 */
#include "pasteguard.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QValidator>

namespace {

class PasteFilter : public QObject
{
public:
    PasteFilter(QLineEdit* pEdit, const QString& strRule)
        : QObject(pEdit)
        , m_pEdit(pEdit)
        , m_strRule(strRule)
    {
    }

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        if (pWatched != m_pEdit)
            return false;
        if (pEvent->type() == QEvent::KeyPress) {
            auto* pKey = static_cast<QKeyEvent*>(pEvent);
            // A read-only edit is left to its own handling, so it shows no refusal.
            if (pKey->matches(QKeySequence::Paste) && !m_pEdit->isReadOnly()
                && !PasteGuard::Fits(m_pEdit, QApplication::clipboard()->text())) {
                Refuse();
                return true;
            }
        } else if (pEvent->type() == QEvent::ContextMenu) {
            auto* pMenuEvent = static_cast<QContextMenuEvent*>(pEvent);
            // The menu belongs to the edit, and exec runs an event loop in which both may be
            // destroyed. The guarded pointer is then null and the delete harmless; no member may
            // be used after exec, because the filter dies with the edit.
            QPointer<QMenu> pMenu = PasteGuard::CreateMenu(m_pEdit, [this] { Refuse(); });
            pMenu->exec(pMenuEvent->globalPos());
            delete pMenu.data();
            return true;
        }
        return false;
    }

private:
    void Refuse()
    {
        // Built at the moment of refusal, so a length limit changed after Install is named
        // correctly.
        const QString strRule = m_strRule.isEmpty() ? PasteGuard::LengthRule(m_pEdit) : m_strRule;
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, strRule));
    }

    QLineEdit* m_pEdit;
    QString m_strRule;
};

} // namespace

bool PasteGuard::Fits(const QLineEdit* pEdit, const QString& strText)
{
    QString strNew = pEdit->text();
    const int nFrom = pEdit->hasSelectedText() ? pEdit->selectionStart() : pEdit->cursorPosition();
    // With "abcd", "bc" selected and "XYZ" pasted, this gives "aXYZd", which a maximum of 4
    // refuses. Without a selection nothing is replaced and the text is inserted at the cursor.
    strNew.replace(nFrom, pEdit->selectedText().size(), strText);
    if (strNew.size() > pEdit->maxLength())
        return false;
    int nPos = nFrom + strText.size();
    const QValidator* pValidator = pEdit->validator();
    // Intermediate is enough, since the operator can still complete the entry.
    return !pValidator || pValidator->validate(strNew, nPos) != QValidator::Invalid;
}

QMenu* PasteGuard::CreateMenu(QLineEdit* pEdit, const std::function<void()>& onRefused)
{
    QMenu* pMenu = pEdit->createStandardContextMenu();
    // The standard paste action is known by its text only.
    const QString strPaste = QLineEdit::tr("&Paste");
    for (QAction* pAction : pMenu->actions()) {
        // Compares only the beginning, as the action's text may go on with its shortcut.
        if (!pAction->text().startsWith(strPaste))
            continue;
        // Without this the standard slot would still paste, whatever the check says.
        QObject::disconnect(pAction, &QAction::triggered, nullptr, nullptr);
        QPointer<QLineEdit> pGuarded(pEdit);
        QObject::connect(pAction, &QAction::triggered, pEdit, [pGuarded, onRefused] {
            if (!pGuarded)
                return;
            if (Fits(pGuarded, QApplication::clipboard()->text()))
                pGuarded->paste();
            else if (onRefused)
                onRefused();
        });
    }
    return pMenu;
}

QString PasteGuard::LengthRule(const QLineEdit* pEdit)
{
    return QApplication::translate("PasteGuard", "Enter at most %1 characters.").arg(pEdit->maxLength());
}

// The edit owns the filter. Call this once per edit, as every call adds another filter.
void PasteGuard::Install(QLineEdit* pEdit, const QString& strRule)
{
    pEdit->installEventFilter(new PasteFilter(pEdit, strRule));
}
