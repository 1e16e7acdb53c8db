#pragma once
// Shared check for the check-box widgets that re-emit their inner box's
// clicked(), clicked(bool) and toggled(bool).

#include <QAbstractButton>
#include <QSignalSpy>
#include <QtTest>

// Clicks the inner box twice; each click must come out of the widget once
// as clicked(), clicked(bool) and toggled(bool) with the new state.
template <typename CheckWidget>
void VerifyBoxClicksReEmitted(CheckWidget* widget, QAbstractButton* box)
{
    QSignalSpy clicked(widget, QOverload<>::of(&CheckWidget::clicked));
    QSignalSpy clickedBool(widget, QOverload<bool>::of(&CheckWidget::clicked));
    QSignalSpy toggled(widget, &CheckWidget::toggled);

    for (int n = 1; n <= 2; ++n) {
        const bool state = (n == 1);
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
        QCOMPARE(widget->isChecked(), state);
        QCOMPARE(clicked.count(), n);
        QCOMPARE(clickedBool.count(), n);
        QCOMPARE(clickedBool.last().at(0).toBool(), state);
        QCOMPARE(toggled.count(), n);
        QCOMPARE(toggled.last().at(0).toBool(), state);
    }
}
