#include "member_importform.h"

#include "framework/txt_rc.h"

#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

void MemberImportForm::Build(QDialog* pDlg, int nTop, const Texts& texts, const Names& names)
{
    auto* pMain = new QVBoxLayout(pDlg);
    pMain->setContentsMargins(9, nTop + 9, 9, 0);

    auto* pTipRow = new QHBoxLayout;
    auto* pTip = new QLabel(texts.strTip, pDlg);
    pTip->setObjectName(QStringLiteral("TipText"));
    pTip->setWordWrap(true);
    pBtnTemplate = new QPushButton(texts.strTemplate, pDlg);
    pBtnTemplate->setObjectName(QStringLiteral("CommandBrowseBtn"));
    pTipRow->addWidget(pTip, 1);
    pTipRow->addWidget(pBtnTemplate);
    pMain->addLayout(pTipRow);

    auto* pPathRow = new QHBoxLayout;
    pPathRow->addWidget(new QLabel(texts.strFilePath, pDlg));
    pPath = new QLineEdit(pDlg);
    pPath->setObjectName(QString::fromLatin1(names.pszPath));
    pPath->setReadOnly(true);
    pPathRow->addWidget(pPath, 1);
    pBtnBrowse = new QPushButton(texts.strBrowse, pDlg);
    pBtnBrowse->setObjectName(QStringLiteral("btnPublic"));
    pBtnBrowse->setMaximumHeight(25);
    pBtnImport = new QPushButton(texts.strImport, pDlg);
    pBtnImport->setObjectName(QStringLiteral("btnFirst"));
    pPathRow->addWidget(pBtnBrowse);
    pPathRow->addWidget(pBtnImport);
    pMain->addLayout(pPathRow);

    pProgressFrame = new QFrame(pDlg);
    pProgressFrame->setObjectName(QString::fromLatin1(names.pszProgress));
    auto* pProgress = new QHBoxLayout(pProgressFrame);
    pBar = new QProgressBar(pProgressFrame);
    pBar->setObjectName(QStringLiteral("UploadProcessBar"));
    pBar->setRange(0, 100);
    pBar->setValue(0);
    pBar->setMinimumWidth(600);
    pBar->setAlignment(Qt::AlignCenter);
    pProgress->addWidget(pBar);
    pProgress->addWidget(new QLabel(texts.strImporting, pProgressFrame));
    pProgress->addStretch(1);
    pProgressFrame->hide();
    pMain->addWidget(pProgressFrame);

    pMain->addWidget(new QLabel(texts.strFailed, pDlg));
    pTable = new QTableWidget(0, texts.lstHeaders.size(), pDlg);
    pTable->setObjectName(QString::fromLatin1(names.pszTable));
    pTable->setHorizontalHeaderLabels(texts.lstHeaders);
    for (int i = 0; i < texts.lstWidths.size(); ++i)
        pTable->setColumnWidth(i, texts.lstWidths.at(i));
    pTable->horizontalHeader()->setStretchLastSection(true);
    pTable->verticalHeader()->setDefaultSectionSize(25);
    pTable->verticalHeader()->hide();
    pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    pTable->setMouseTracking(true);
    pMain->addWidget(pTable, 1);

    auto* pBottom = new QFrame(pDlg);
    pBottom->setObjectName(QStringLiteral("PanelBackgroud2_4"));
    pBottom->setMinimumHeight(40);
    auto* pBottomRow = new QHBoxLayout(pBottom);
    pBottomRow->addStretch(1);
    pBtnClose = new QPushButton(texts.strClose, pBottom);
    pBtnClose->setObjectName(QStringLiteral("btnCancel"));
    pBottomRow->addWidget(pBtnClose);
    pMain->addWidget(pBottom);
    TxtRc::SetDefaultButton(pBtnClose);
}
