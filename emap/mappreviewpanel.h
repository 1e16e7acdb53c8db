#pragma once
// The eagle-eye panel in the map view's corner: a narrow button that folds
// the thumbnail (MapPrevWdt) away and back. Expanded it is 292 x 210,
// folded 12 x 210; each change is reported with resize_signal.

#include <QIcon>
#include <QWidget>

class MapPrevWdt;
class QPushButton;

class MapPreviewPanel : public QWidget
{
    Q_OBJECT
public:
    enum
    {
        kShownWidth = 292,
        kFoldedWidth = 12,
        kHeight = 210
    };

    explicit MapPreviewPanel(QWidget* parent = nullptr);
    ~MapPreviewPanel() override;

    void ShowPreview(bool bShow);
    bool IsPreviewShown() const { return m_bShow; }
    MapPrevWdt* PrevWdt() const { return m_pPrevWdt; }
    QPushButton* FoldButton() const { return m_pButton; }

signals:
    void resize_signal(int nWidth, int nHeight, bool bShow);

private slots:
    void on_pushButton_clicked();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    QPushButton* m_pButton = nullptr;
    MapPrevWdt* m_pPrevWdt = nullptr;
    QIcon m_iconFolded;
    QIcon m_iconShown;
    bool m_bShow = false;
};
