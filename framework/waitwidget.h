#pragma once
// The dimmed busy overlay laid over a widget while it waits. It follows the
// covered widget's size, swallows mouse presses on it and refuses to let the
// covered window close while shown.
//
// Shown over a visible widget, it paints a dimmed snapshot of what the
// widget showed (taken from the window's surface, not painted again) and is
// opaque: nothing beneath is repainted while it shows, and showing it costs
// no repaint of the covered widget. Without a snapshot (the widget not shown
// yet, or resized meanwhile) it dims what lies beneath, translucent.

#include <QPixmap>
#include <QPointer>
#include <QWidget>

class QLabel;
class QMovie;

class WaitWidget : public QWidget
{
    Q_OBJECT
public:
    // bSmall: the 54x54 animation, else the 100x100 one.
    explicit WaitWidget(bool bSmall);
    ~WaitWidget() override;

    // Becomes an ordinary child of pWidget and watches its resize and close
    // events.
    void AttachTo(QWidget* pWidget);

    QWidget* GetAttached() const;
    bool IsSmall() const;
    QMovie* GetMovie() const;
    QLabel* GetLabel() const;
    // True while the overlay paints a snapshot.
    bool HasSnapshot() const;
    // Whether overlays take snapshots (on by default); off, each shown
    // overlay dims the live widgets beneath as before.
    static void SetSnapshotBackdrop(bool bOn);

protected:
    // Used by Celebrate: plays pMovie (a movie of the program's resources,
    // taken over) in a label that fills the overlay.
    WaitWidget(QMovie* pMovie, bool bFillLabel);

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;

    void PlaceLabel();

    QMovie* m_pMovie = nullptr;
    QLabel* m_pLabel = nullptr;
    QPointer<QWidget> m_pAttached;
    bool m_bSmall = false;

private:
    void Init(QMovie* pMovie);
    void TakeSnapshot();
    void DropSnapshot();

    QPixmap m_oSnapshot; // dimmed already

    bool m_bFillLabel = false;
};
