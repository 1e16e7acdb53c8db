/*
 * Builds a row of buttons and finds them again by their number of days, which serves as the key. A
 * click runs through Check, so the row is already updated when chosen() goes out.
 */
#include "quickrangebuttons.h"

#include <QBoxLayout>
#include <QPushButton>

QuickRangeButtons::QuickRangeButtons(QWidget* pParent, QBoxLayout* pLayout) : QObject(pParent)
{
    const QString strName = QStringLiteral("QuickSearchBtn");
    AddButtons(pParent, pLayout,
               {{1, tr("Today"), strName}, {7, tr("Last 7 days"), strName}, {30, tr("Last 30 days"), strName}});
}

QuickRangeButtons::QuickRangeButtons(QWidget* pParent, QBoxLayout* pLayout, const QList<Range>& lstRanges)
    : QObject(pParent)
{
    AddButtons(pParent, pLayout, lstRanges);
}

void QuickRangeButtons::AddButtons(QWidget* pParent, QBoxLayout* pLayout, const QList<Range>& lstRanges)
{
    for (const Range& range : lstRanges) {
        auto* pBtn = new QPushButton(range.strText, pParent);
        pBtn->setObjectName(range.strName);
        pBtn->setCheckable(true);
        pLayout->addWidget(pBtn);
        const int nDays = range.nDays;
        // The click has already toggled the button, so pressing a checked one would uncheck it;
        // Check sets it again. setChecked does not emit clicked, so this does not repeat.
        connect(pBtn, &QPushButton::clicked, this, [this, nDays] {
            Check(nDays);
            emit chosen(nDays);
        });
        m_lstButton.append({nDays, pBtn});
    }
}

QPushButton* QuickRangeButtons::Button(int nDays) const
{
    for (const auto& entry : m_lstButton) {
        if (entry.first == nDays)
            return entry.second;
    }
    return nullptr;
}

// Emits no chosen(), so an owner can set the row without starting a search.
void QuickRangeButtons::Check(int nDays)
{
    for (const auto& entry : m_lstButton)
        entry.second->setChecked(entry.first == nDays);
}
