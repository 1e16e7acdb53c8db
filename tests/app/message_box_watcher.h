#pragma once
// For tests: answers every program message box (MyMessagBox) with OK as soon
// as it is open and keeps its text, in order.

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

class MessageBoxWatcher
{
public:
    MessageBoxWatcher()
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* pBox = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!pBox || !pBox->isVisible() || !pBox->inherits("MyMessagBox"))
                return;
            auto* pLabel = pBox->findChild<QLabel*>(QStringLiteral("Poplabel"));
            texts << (pLabel ? pLabel->text() : QString());
            if (auto* pOk = pBox->findChild<QPushButton*>(QStringLiteral("btnOk")))
                pOk->click();
            else
                pBox->reject();
        });
        m_timer.start();
    }
    QStringList texts;

private:
    QTimer m_timer;
};
