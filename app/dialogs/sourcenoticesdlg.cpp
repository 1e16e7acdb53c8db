/*
 * Shows two paragraphs about licences above a table of components, with an OK button below. The
 * constructor builds the layout from top to bottom and copies the list from Notices() into the
 * table, one row for each entry in the same order. Nothing here changes the contents afterwards,
 * so a new component needs only a new entry in that list. The widgets have Qt parents and the
 * items belong to the table, which is why no destructor is needed.
 */
#include "sourcenoticesdlg.h"

#include "framework/txt_rc.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

SourceNoticesDlg::SourceNoticesDlg(QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("SourceNoticesDlg"));
    SetTitle(tr("Open-Source Notices"));
    setWindowTitle(tr("Open-Source Notices"));
    resize(720, 480);

    auto* pLayout = new QVBoxLayout(this);
    // The top margin counts kTitleHeight in, so the content begins 12 pixels below a strip of that
    // height; the other sides have a plain 20.
    pLayout->setContentsMargins(20, kTitleHeight + 12, 20, 20);
    pLayout->setSpacing(10);

    auto* pOwn = new QLabel(this);
    pOwn->setObjectName(QStringLiteral("lblOwnLicence"));
    pOwn->setTextFormat(Qt::PlainText);
    pOwn->setWordWrap(true);
    // The path goes in through arg(), so translations carry only the %1 and cannot alter it.
    pOwn->setText(tr("This program is free software: you can redistribute it and/or modify it under the terms of "
                     "the GNU General Public License as published by the Free Software Foundation, either version 3 "
                     "of the License, or (at your option) any later version (GPL-3.0-or-later). It is distributed "
                     "WITHOUT ANY WARRANTY. The licence's text is in %1.")
                      .arg(QStringLiteral("/usr/share/common-licenses/GPL-3")));
    pLayout->addWidget(pOwn);

    auto* pUses = new QLabel(this);
    pUses->setObjectName(QStringLiteral("lblUses"));
    // Plain text is required here: as rich text, the word in angle brackets in the path would be
    // taken for a tag and disappear.
    pUses->setTextFormat(Qt::PlainText);
    pUses->setWordWrap(true);
    pUses->setText(tr("It uses the libraries, data and fonts below, each under its own licence. Their complete "
                      "copyright and licence texts are in %1.")
                       .arg(QStringLiteral("/usr/share/doc/<package>/copyright")));
    pLayout->addWidget(pUses);

    const QVector<SourceNotice> lstNotices = Notices();
    // The row count is fixed here from the list, so the loop below can set every cell without
    // inserting rows.
    m_pTable = new QTableWidget(lstNotices.size(), 3, this);
    m_pTable->setObjectName(QStringLiteral("tblNotices"));
    m_pTable->setHorizontalHeaderLabels({tr("Library"), tr("Licence"), tr("Used for")});
    m_pTable->verticalHeader()->hide();
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->setWordWrap(true);
    for (int i = 0; i < lstNotices.size(); ++i) {
        const SourceNotice& oNotice = lstNotices.at(i);
        // setItem hands the item over to the table, which deletes it.
        m_pTable->setItem(i, 0, new QTableWidgetItem(oNotice.strName));
        m_pTable->setItem(i, 1, new QTableWidgetItem(oNotice.strLicence));
        m_pTable->setItem(i, 2, new QTableWidgetItem(oNotice.strUse));
    }
    // The names and licences wrap in columns of their own width; the uses take
    // the rest, and the rows follow every change of a column's width.
    QHeaderView* pHeader = m_pTable->horizontalHeader();
    pHeader->setSectionResizeMode(QHeaderView::Interactive);
    pHeader->setStretchLastSection(true);
    // At the initial width of 720 the margins leave 680 for the table; after 190 and 200 about 290
    // remain for the uses, less the frame and a vertical scroll bar.
    m_pTable->setColumnWidth(0, 190);
    m_pTable->setColumnWidth(1, 200);
    // Without sideways scrolling or an ellipsis a long text has to wrap, so this depends on word
    // wrap and on row heights that follow the contents.
    m_pTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pTable->setTextElideMode(Qt::ElideNone);
    m_pTable->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The stretch of 1 gives the table the height gained when the dialog grows.
    pLayout->addWidget(m_pTable, 1);

    auto* pButtons = new QHBoxLayout;
    pButtons->addStretch(1);
    auto* pOk = new QPushButton(tr("OK"), this);
    pOk->setObjectName(QStringLiteral("btnOk"));
    TxtRc::SetDefaultButton(pOk);
    // accept() closes the dialog and ends the exec() that AboutDlg runs it with.
    connect(pOk, &QPushButton::clicked, this, &QDialog::accept);
    pButtons->addWidget(pOk);
    pLayout->addLayout(pButtons);
}

// Fields stand in the order name, licence, use. Only the uses pass through tr(), at the time of
// the call, so a list taken before a language change keeps the old language. The list is built
// anew on every call and needs no dialog. In the last entry the file names are inserted by arg(),
// which keeps them out of the translated text.
QVector<SourceNotice> SourceNoticesDlg::Notices()
{
    // As Debian 12 builds and licenses them (/usr/share/doc/<package>/copyright).
    return {
        {QStringLiteral("Qt 5"), QStringLiteral("LGPL-3 or GPL-2"),
         tr("user interface, settings, database access, networking, sound and speech")},
        {QStringLiteral("Qt WebEngine (Chromium)"), QStringLiteral("LGPL-3 or GPL-2; Chromium: BSD-3-Clause"),
         tr("the central-control page and the geographic map")},
        {QStringLiteral("FFmpeg (libavformat, libavcodec, libswscale, libavutil)"),
         QStringLiteral("GPL-2+ (Debian builds it with --enable-gpl)"), tr("reading, decoding and writing video files")},
        {QStringLiteral("libx264"), QStringLiteral("GPL-2+"), tr("the H.264 encoder of the video files")},
        {QStringLiteral("SQLite"), QStringLiteral("public domain"), tr("the database")},
        {QStringLiteral("libsodium"), QStringLiteral("ISC"), tr("encryption of stored secrets and password hashes")},
        {QStringLiteral("libsecret"), QStringLiteral("LGPL-2.1+"), tr("the sealing key in the user's keyring")},
        {QStringLiteral("MiniZip"), QStringLiteral("zlib"),
         tr("zip archives: the central-control project, configuration export and import, crash information")},
        {QStringLiteral("zlib"), QStringLiteral("zlib"), tr("compression")},
        {QStringLiteral("OpenSSL 3"), QStringLiteral("Apache-2.0"), tr("digests of stored pictures; encrypted connections through Qt")},
        {QStringLiteral("libjpeg-turbo"), QStringLiteral("IJG, BSD-3-Clause, zlib"), tr("decoding JPEG pictures at a reduced scale")},
        {QStringLiteral("OpenCV 4.6"), QStringLiteral("Apache-2.0 and BSD-3-Clause"), tr("faces in pictures")},
        {QStringLiteral("ICU"), QStringLiteral("Unicode licence (MIT-style)"), tr("look-alike letters of document numbers and plates")},
        {QStringLiteral("QCustomPlot"), QStringLiteral("GPL-3+"), tr("charts")},
        {QStringLiteral("Flite"), QStringLiteral("BSD-style (Carnegie Mellon University)"),
         tr("spoken alarm texts (loaded by Qt Speech)")},
        {QStringLiteral("GStreamer"), QStringLiteral("LGPL-2+"), tr("alarm sounds (loaded by Qt Multimedia)")},
        {QStringLiteral("libX11, libXss, libXtst"), QStringLiteral("MIT/X11"), tr("idle time of the X display")},
        {QStringLiteral("Leaflet 1.7.1"), QStringLiteral("BSD-2-Clause"), tr("the geographic map")},
        {QStringLiteral("topojson-client 3.1.0"), QStringLiteral("ISC"), tr("the geographic map's base layer")},
        {QStringLiteral("world-atlas 2.0.2 (Natural Earth 1:50m land)"),
         QStringLiteral("ISC; Natural Earth data: public domain"), tr("the geographic map's land outline")},
        {QStringLiteral("Unicode Han Database (Unihan)"), QStringLiteral("Unicode-DFS-2016"),
         tr("pinyin order of names")},
        {QStringLiteral("DejaVu Sans (regular and bold)"),
         QStringLiteral("Bitstream Vera licence; DejaVu changes: public domain"),
         tr("font subsets embedded in %1 and %2")
             .arg(QStringLiteral("User_Manual_Eng.pdf"), QStringLiteral("User_Manual_Source_Notices.pdf"))},
    };
}
