#pragma once
// The control strip of a snapshot viewer: zoom in and out, previous and
// next (full screen only) with the position, save and full screen.

#include <QWidget>

class QLabel;
class QPushButton;

class AlarmRecordLinkPictureCtrl : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmRecordLinkPictureCtrl(QWidget* parent = nullptr);
    // The 24-pixel look of the page or the 40-pixel one of full screen.
    void SetLargeLook(bool bLarge);

    QPushButton* m_pBtnZoomIn = nullptr;
    QPushButton* m_pBtnZoomOut = nullptr;
    QPushButton* m_pBtnPrev = nullptr;
    QLabel* m_pLblPage = nullptr;
    QPushButton* m_pBtnNext = nullptr;
    QPushButton* m_pBtnSave = nullptr;
    QPushButton* m_pBtnFullscreen = nullptr;
};
