#pragma once
// The dimmed busy overlay laid over a widget while it waits. It follows the
// covered widget's size, swallows mouse presses on it and refuses to let the
// covered window close while shown.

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

protected:
    // Used by Celebrate: plays strMovie in a label that fills the overlay.
    WaitWidget(const QString& strMovie, bool bFillLabel);

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;

    void PlaceLabel();

    QMovie* m_pMovie = nullptr;
    QLabel* m_pLabel = nullptr;
    QPointer<QWidget> m_pAttached;
    bool m_bSmall = false;

private:
    void Init(const QString& strMovie);

    bool m_bFillLabel = false;
};
