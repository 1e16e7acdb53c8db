#pragma once
// For tests: answers every program message box (MyMessagBox) as soon as it
// is open, with OK/Yes or with Cancel/No, and keeps its text, in order.

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

class MessageBoxWatcher
{
public:
    explicit MessageBoxWatcher(bool bYes = true)
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this, bYes] {
            auto* pBox = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!pBox || !pBox->isVisible() || !pBox->inherits("MyMessagBox"))
                return;
            auto* pLabel = pBox->findChild<QLabel*>(QStringLiteral("Poplabel"));
            texts << (pLabel ? pLabel->text() : QString());
            auto* pBtn = pBox->findChild<QPushButton*>(bYes ? QStringLiteral("btnOk") : QStringLiteral("btnCancel"));
            if (pBtn)
                pBtn->click();
            else
                pBox->reject();
        });
        m_timer.start();
    }
    QStringList texts;

private:
    QTimer m_timer;
};
