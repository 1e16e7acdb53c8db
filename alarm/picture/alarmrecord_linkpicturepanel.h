#pragma once
// One snapshot viewer of the alarm picture page: the picture stretched over
// the viewer, zoomed into its centre (1x to 5x), saved into the snapshot
// folder of the client settings, and shown full screen where the operator
// steps through all snapshots of the alarm. The loaded picture and its
// scaled form are kept until the picture, the size or the zoom changes.

#include <QPixmap>
#include <QSize>
#include <QStringList>
#include <QWidget>

class AlarmRecordLinkPictureCtrl;
class QFrame;
class QPushButton;

class AlarmRecordLinkPicturePanel : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmRecordLinkPicturePanel(QWidget* parent = nullptr);
    ~AlarmRecordLinkPicturePanel() override;

    void SetWinId(int nWinId) { m_iWinId = nWinId; }
    int WinId() const { return m_iWinId; }
    void SetPicture(const QStringList& lstFiles, int nIndex);
    void ClearPicture();

    bool HasPicture() const { return m_bHasPic; }
    double Zoom() const { return m_dZoom; }
    bool IsFullScreen() const { return m_bFullScreen; }
    int CurrentIndex() const { return m_iCurIndex; }
    int OrgIndex() const { return m_iOrgIndex; }
    QString CurrentFile() const { return m_bHasPic ? m_lstPicFile.value(m_iCurIndex) : QString(); }
    AlarmRecordLinkPictureCtrl* Ctrl() const { return m_pCtrl; }
    // How often a picture file has been read (once per picture shown).
    int LoadCount() const { return m_nLoads; }
    // The part of the picture drawn, at the viewer's size.
    QPixmap Frame(const QSize& size);

    // The snapshot folder's free name for the file: the base name (up to
    // its first dot) with ".jpg", numbered " (n)" when taken.
    static QString FreeSaveName(const QString& strFolder, const QString& strFile);

signals:
    void mousePressSignal(int nWinId);
    // A save has ended: the file written, or empty when it failed.
    void sigSaved(QString strFile);

public slots:
    void OnZoomInPicture();
    void OnZoomOutPicture();
    void OnSavePicture();
    void OnFullScreen();
    void OnPrev();
    void OnNext();
    void on_btnPrev_clicked();
    void on_btnNext_clicked();
    void UpdateToolTips(bool bFullScreen);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceCtrl();
    void UpdatePageLabel();
    void DropCache();

    AlarmRecordLinkPictureCtrl* m_pCtrl = nullptr;
    QFrame* m_pFramePic = nullptr;
    QWidget* m_pWidgetPic = nullptr;
    QWidget* m_pWidgetNoPic = nullptr;
    QPushButton* m_pBtnPrevPicture = nullptr;
    QPushButton* m_pBtnNextPicture = nullptr;
    QStringList m_lstPicFile;
    int m_iOrgIndex = 0;
    int m_iCurIndex = 0;
    bool m_bHasPic = false;
    double m_dZoom = 1.0;
    bool m_bFullScreen = false;
    int m_iWinId = -1;
    // The cache of the picture drawn.
    QString m_strLoaded;
    QPixmap m_pixLoaded;
    QPixmap m_pixFrame;
    QSize m_frameSize;
    double m_dFrameZoom = 0;
    int m_nLoads = 0;
    QPixmap m_pixFail;
};
