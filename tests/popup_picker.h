#pragma once
// Answers the next pop-up menu as an operator does: notes its entries,
// clicks the one named (when it is there and enabled) and closes the menu
// if the click did not. Create it before the event that opens the menu.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QtTest>

namespace test_popup {

class PopupPicker : public QObject
{
public:
    // strEntry empty: only note the entries and close the menu.
    explicit PopupPicker(const QString& strEntry = QString())
        : m_strEntry(strEntry)
    {
        m_oPoll.setInterval(10);
        connect(&m_oPoll, &QTimer::timeout, this, &PopupPicker::Poll);
        m_oPoll.start();
    }

    // The entries of the menu that showed, separators left out.
    QStringList Texts() const { return m_lstTexts; }
    bool Shown() const { return m_bShown; }
    bool Picked() const { return m_bPicked; }
    // The menu that showed; null once it is deleted.
    QMenu* Menu() const { return m_pMenu.data(); }

private:
    void Poll()
    {
        auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!pMenu || !pMenu->isVisible())
            return;
        m_oPoll.stop();
        m_bShown = true;
        m_pMenu = pMenu;
        QAction* pChosen = nullptr;
        for (QAction* pAction : pMenu->actions()) {
            if (pAction->isSeparator())
                continue;
            m_lstTexts << pAction->text();
            if (!pChosen && !m_strEntry.isEmpty() && pAction->text() == m_strEntry && pAction->isEnabled())
                pChosen = pAction;
        }
        if (pChosen) {
            m_bPicked = true;
            QTest::mouseClick(pMenu, Qt::LeftButton, Qt::NoModifier, pMenu->actionGeometry(pChosen).center());
        }
        if (m_pMenu && m_pMenu->isVisible())
            m_pMenu->close();
    }

    QString m_strEntry;
    QTimer m_oPoll;
    QStringList m_lstTexts;
    QPointer<QMenu> m_pMenu;
    bool m_bShown = false;
    bool m_bPicked = false;
};

} // namespace test_popup
