#pragma once
// Base of the program's dialogs: a frameless QDialog with its own title bar
// (DialogTitle) across the top 30 pixels. Dragged by the title bar, resized
// by its edges, maximised by the title bar's button or a double click on it,
// closed through OnCloseWindow. A subclass builds its form below the title
// bar (its layout keeps the top 30 pixels free).

#include <QDialog>
#include <QPoint>
#include <QRect>
#include <QString>

class DialogTitle;

class DialogEx : public QDialog
{
    Q_OBJECT
public:
    enum
    {
        kTitleHeight = 30
    };

    explicit DialogEx(QWidget* parent = nullptr);
    ~DialogEx() override;

    void SetTitle(const QString& strText);
    // Hides the maximise button whatever bCanMaximize is; with false the
    // dialog also no longer maximises or resizes by its edges.
    void SetCanMaximize(bool bCanMaximize);
    void SetCloseBtnHidden(bool bHidden);

    bool IsMaximized() const { return m_bMaximized; }
    bool CanMaximize() const { return m_bCanMaximize; }
    // The edge zone (DialogGeometry::Zone) found at the last evaluation.
    int ResizeZone() const { return m_nResizeZone; }
    DialogTitle* Title() const { return m_pTitle; }

    // Hidden before its window was ever mapped (closed at once), the dialog
    // drops its native window, made again at the next show: Qt activates a
    // modal window as it shows, deferred to the map notice when not mapped
    // yet, and that notice handled after the hide would give the input focus
    // to the unmapped window (BadMatch).
    void setVisible(bool bVisible) override;

public slots:
    void OnMaxWindow();
    // Restores a maximised dialog, then rejects it.
    virtual void OnCloseWindow();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

    bool m_bMaximized = false;
    QRect m_rcNormal;
    bool m_bCanMaximize = true;
    int m_nResizeZone = 0;
    bool m_bLeftPressed = false;
    QPoint m_ptPress;
    QString m_strTitle;
    DialogTitle* m_pTitle = nullptr;

private:
    void EvaluateZone(const QPoint& ptGlobal);
    bool IsFixedSize() const;
};
