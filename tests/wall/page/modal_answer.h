#pragma once
// Answers the next modal dialog of a class once it shows, for tests that
// drive dialogs opened by exec().

#include <QApplication>
#include <QDialog>
#include <QObject>
#include <QTimer>

#include <functional>
#include <utility>

class ModalAnswer : public QObject
{
public:
    ModalAnswer(const char* szClass, std::function<void(QDialog*)> fnAnswer)
        : m_szClass(szClass)
        , m_fnAnswer(std::move(fnAnswer))
    {
        m_oTimer.setInterval(10);
        connect(&m_oTimer, &QTimer::timeout, this, [this] {
            auto* pDlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!pDlg || !pDlg->isVisible() || !pDlg->inherits(m_szClass))
                return;
            ++m_nShown;
            m_oTimer.stop();
            m_fnAnswer(pDlg);
        });
        m_oTimer.start();
    }
    int Shown() const { return m_nShown; }

private:
    const char* m_szClass;
    std::function<void(QDialog*)> m_fnAnswer;
    QTimer m_oTimer;
    int m_nShown = 0;
};
