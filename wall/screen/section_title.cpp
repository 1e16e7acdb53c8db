/*
 * Builds a title row for a form: a sunken vertical line, a label, then a stretch that keeps both
 * at the left; the caller puts the returned layout into its own.
 */
#include "section_title.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>

QHBoxLayout* NewSectionTitle(QWidget* parent, const char* lineName, const char* labelName, const QString& strText)
{
    auto* pRow = new QHBoxLayout;
    auto* pLine = new QFrame(parent);
    pLine->setObjectName(QLatin1String(lineName));
    pLine->setFrameShape(QFrame::VLine);
    pLine->setFrameShadow(QFrame::Sunken);
    auto* pLabel = new QLabel(strText, parent);
    pLabel->setObjectName(QLatin1String(labelName));
    pRow->addWidget(pLine);
    pRow->addWidget(pLabel);
    pRow->addStretch(1);
    return pRow;
}
