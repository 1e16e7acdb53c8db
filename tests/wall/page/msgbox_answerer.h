#pragma once
// For tests: answers every program question box (MyMessagBox) that opens
// with Yes/OK or No/Cancel and keeps its texts, in order.

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

class MsgBoxAnswerer
{
public:
    explicit MsgBoxAnswerer(bool bYes)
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
