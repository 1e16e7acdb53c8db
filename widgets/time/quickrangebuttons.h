#pragma once
// The quick time-range buttons of a search row ("Today", "Last 7 days",
// "Last 30 days"): checkable, at most one checked, each standing for a
// number of days ending today. A click checks the button and emits chosen().

#include <QList>
#include <QObject>
#include <QString>

class QBoxLayout;
class QPushButton;
class QWidget;

class QuickRangeButtons : public QObject
{
    Q_OBJECT
public:
    struct Range
    {
        int nDays;
        QString strText;
        QString strName; // object name of the button
    };

    // Adds the three buttons (object name "QuickSearchBtn") to pLayout.
    QuickRangeButtons(QWidget* pParent, QBoxLayout* pLayout);
    // Adds one button per range, in list order, named as the range says.
    QuickRangeButtons(QWidget* pParent, QBoxLayout* pLayout, const QList<Range>& lstRanges);

    // The button of a range's days; null for any other number.
    QPushButton* Button(int nDays) const;
    // Checks the button of nDays and unchecks the others; 0 unchecks all.
    void Check(int nDays);

signals:
    void chosen(int nDays);

private:
    void AddButtons(QWidget* pParent, QBoxLayout* pLayout, const QList<Range>& lstRanges);

private:
    QList<QPair<int, QPushButton*>> m_lstButton;
};
