/*
 * Builds one row of six icon buttons and a page label, and switches the buttons between a small
 * and a large look. The constructor creates the widgets and finishes by applying the small look.
 * No click is handled here: the owner connects the public buttons, hides those it does not need
 * and asks for the other look.
 */
#include "alarmrecord_linkpicturectrl.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

QPushButton* stripButton(const char* szName, QWidget* parent)
{
    // The fixed policy stops the row from stretching the button; its pixel size comes later, from
    // SetLargeLook.
    auto* pBtn = new QPushButton(parent);
    pBtn->setObjectName(QString::fromLatin1(szName));
    pBtn->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return pBtn;
}

} // namespace

AlarmRecordLinkPictureCtrl::AlarmRecordLinkPictureCtrl(QWidget* parent) : QWidget(parent)
{
    resize(480, 24);
    setMinimumSize(0, 24);
    // The height range of 24 to 40 fits both looks; 16777215 is Qt's own widget maximum, so the
    // width is unlimited.
    setMaximumSize(16777215, 40);
    setAutoFillBackground(false);
    auto* pRow = new QHBoxLayout(this);
    pRow->setSpacing(3);
    pRow->setContentsMargins(0, 0, 0, 0);
    // This spacer and its twin at the end share the spare width, which keeps the buttons centred.
    pRow->addSpacerItem(new QSpacerItem(129, 19, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pBtnZoomIn = stripButton("btnZoomin", this);
    m_pBtnZoomOut = stripButton("btnZoomout", this);
    m_pBtnPrev = stripButton("btnPrev", this);
    m_pLblPage = new QLabel(this);
    m_pLblPage->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_pBtnNext = stripButton("btnNext", this);
    m_pBtnSave = stripButton("btnSave", this);
    m_pBtnFullscreen = stripButton("btnFullscreen", this);
    pRow->addWidget(m_pBtnZoomIn);
    pRow->addWidget(m_pBtnZoomOut);
    pRow->addWidget(m_pBtnPrev);
    pRow->addWidget(m_pLblPage);
    pRow->addWidget(m_pBtnNext);
    pRow->addWidget(m_pBtnSave);
    pRow->addWidget(m_pBtnFullscreen);
    pRow->addSpacerItem(new QSpacerItem(129, 19, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pLblPage->setObjectName(QStringLiteral("PicturePage"));
    // Must stay after the last button is created, since SetLargeLook dereferences all six.
    SetLargeLook(false);
}

void AlarmRecordLinkPictureCtrl::SetLargeLook(bool bLarge)
{
    struct Look
    {
        QPushButton* pBtn;
        const char* szSmall;
        const char* szLarge;
    };
    // The table is built on each call from the current button pointers. The full-screen button
    // gets the restore icon in the large look, because the same button then leaves full screen.
    const Look looks[] = {
        {m_pBtnZoomIn, ":/pic/button/zoom_in.png", ":/pic/play_ctrl/zoom_in.png"},
        {m_pBtnZoomOut, ":/pic/button/zoom_out.png", ":/pic/play_ctrl/zoom_out.png"},
        {m_pBtnPrev, ":/pic/play_ctrl/prev_normal.png", ":/pic/bigbtn/prev_fullscreen.png"},
        {m_pBtnNext, ":/pic/play_ctrl/next_normal.png", ":/pic/bigbtn/next_fullscreen.png"},
        {m_pBtnSave, ":/pic/button/save.png", ":/pic/play_ctrl/save.png"},
        {m_pBtnFullscreen, ":/pic/play_ctrl/full_screen.png", ":/pic/play_ctrl/restore_screen.png"},
    };
    const int nSize = bLarge ? 40 : 24;
    for (const Look& look : looks) {
        look.pBtn->setFixedSize(nSize, nSize);
        look.pBtn->setStyleSheet(QStringLiteral("QPushButton{border:none;background-image:url(%1);"
                                                "background-position:center;background-repeat:no-repeat;}"
                                                "QPushButton:hover{background-color:#62A8F6;}")
                                     .arg(QString::fromLatin1(bLarge ? look.szLarge : look.szSmall)));
    }
}
