#pragma once
// The program's modal question box. ShowMsg blocks until the operator
// answers and returns 1 for "OK"/"Yes", 0 for "Cancel"/"No", the close
// button or Escape. Button kinds: 0 "OK" and "Cancel", 1 "Yes" and "No",
// 2 "OK" alone, any other "OK" and "Cancel".
//
// The box opens over the window the operator works in (the active modal
// dialog, else the active window, else the main window): it becomes that
// window's dialog, centred on it and raised above it.
//
// One shared box serves the questions. A question asked while the shared
// box is open (from a timer or a queued signal in its event loop) gets a box
// of its own from a small pool, so no open box is ever re-labelled and each
// call gets the answer to its own question.

#include "framework/dialogex.h"

#include <QFontMetrics>
#include <QList>
#include <QPointer>

namespace Ui {
class MyMessagBox;
}

class MyMessagBox : public DialogEx
{
    Q_OBJECT
public:
    enum Kind
    {
        KindOkCancel = 0,
        KindYesNo = 1,
        KindOk = 2
    };

    enum
    {
        // Width of the text: its longest line within these bounds.
        kMinTextWidth = 200,
        kMaxTextWidth = 420
    };

    static int ShowMsg(Kind eKind, const QString& strText);
    // The width the text label gets for strText.
    static int TextWidth(const QFontMetrics& fm, const QString& strText);
    // The shared box, created on first use.
    static MyMessagBox* GetInstance();
    // Deletes the shared box and the pool; the next use builds them again
    // (with the texts of the language installed then). A box that is open
    // answers 0 and is deleted when its question ends.
    static void ReleaseInstance();
    // Boxes currently open in ShowMsg.
    static int OpenCount();

    void SetMsg(Kind eKind, const QString& strText);
    // The main window and the available width of its screen; from then on
    // SetMsg centres the box on that screen (or on the one to its right when
    // the cursor is beyond that width).
    void SetMainWindow(QWidget* pMainWnd, int nScreenWidth);

    // Top-left corner of a box of size szBox placed by SetMsg without a
    // window to open over.
    static QPoint Placement(const QRect& rcAvailable, int nScreenWidth, int nCursorX, const QSize& szBox);
    // Top-left corner of a box of size szBox centred on the window rcAnchor
    // and kept inside the screen area rcAvailable.
    static QPoint CentredOn(const QRect& rcAnchor, const QRect& rcAvailable, const QSize& szBox);
    // The window a question asked now opens over; null when none shows.
    static QWidget* AnchorWindow();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    explicit MyMessagBox(QWidget* parent = nullptr);
    ~MyMessagBox() override;

    static MyMessagBox* AcquireBox();
    // Becomes the dialog of pAnchor (none: a window of its own).
    void AttachTo(QWidget* pAnchor);
    void CentreOnAnchor();

    Ui::MyMessagBox* m_pUi = nullptr;
    QPoint m_ptDrag;
    QPointer<QWidget> m_pMainWnd;
    int m_nScreenWidth = 0;
    bool m_bOpen = false;
    bool m_bReleased = false;
    // Centred again at its first exposure (unless dragged before).
    bool m_bCentrePending = false;

    static MyMessagBox* s_pInstance;
    static QList<MyMessagBox*> s_lstPool;
};
