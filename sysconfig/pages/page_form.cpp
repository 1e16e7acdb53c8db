/*
 * Lays out the common skeleton of a settings page on the widget it is given and hands back
 * pointers to the parts a page fills in. Qt's parent chain owns everything built here, so the
 * returned Frame can be dropped once the page has added its rows.
 */
#include "page_form.h"

#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

namespace PageForm {

Frame Build(QWidget* pPage, const QString& strDefaultText)
{
    Frame oFrame;
    oFrame.pOuter = new QVBoxLayout(pPage);
    oFrame.pOuter->setContentsMargins(22, 22, 22, 22);
    oFrame.pRows = new QFormLayout;
    oFrame.pRows->setHorizontalSpacing(16);
    oFrame.pRows->setVerticalSpacing(12);
    oFrame.pRows->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    oFrame.pOuter->addLayout(oFrame.pRows);
    oFrame.pOuter->addStretch(1);
    auto* pLine = new QFrame(pPage);
    pLine->setObjectName(QStringLiteral("line"));
    pLine->setFrameShape(QFrame::HLine);
    pLine->setFrameShadow(QFrame::Sunken);
    oFrame.pOuter->addWidget(pLine);
    oFrame.pBottom = new QHBoxLayout;
    oFrame.pDefault = new QPushButton(strDefaultText, pPage);
    oFrame.pDefault->setObjectName(QStringLiteral("btnPublic"));
    oFrame.pBottom->addWidget(oFrame.pDefault);
    // Whatever a page adds to this row later lands behind the stretch, at the right edge.
    oFrame.pBottom->addStretch(1);
    oFrame.pOuter->addLayout(oFrame.pBottom);
    return oFrame;
}

} // namespace PageForm
