#pragma once
// Hover preview of the channel trees: a small frameless window with one live
// pane that plays a channel's sub stream while the pointer rests on it.
// Hiding it always stops the pane's session.

#include "framework/dialogex.h"
#include "svc/core/beans_core.h"

#include <QRect>

#include <memory>

class QFrame;
class QHBoxLayout;
class VideoPlay;

class PreviewWidget : public DialogEx
{
    Q_OBJECT
public:
    explicit PreviewWidget(QWidget* parent = nullptr);
    ~PreviewWidget() override;

    // While closed, play requests are ignored.
    void SetClosed(bool bClosed) { m_bClosed = bClosed; }
    bool IsClosed() const { return m_bClosed; }
    void PlayPreview(CHN_ID lChnId);
    void SetPreviewGeometry(int x, int y, int w, int h);
    VideoPlay* GetVideoPlay() const { return m_pVideoPlay; }

    // A tree's hover pop-up held in pHolder, made on first use: a frameless
    // tool window of its own that stays above the host's window.
    static PreviewWidget* Popup(std::unique_ptr<PreviewWidget>& pHolder);
    // Opens the pop-up at rc and plays the channel there.
    void PlayAt(const QRect& rc, CHN_ID lChnId);
    // Closes a pop-up (none made yet: nothing to do) and hides it.
    static void ClosePopup(PreviewWidget* pPopup);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    struct Form
    {
        QHBoxLayout* horizontalLayout_3 = nullptr;
        QFrame* oFrame = nullptr;
        QHBoxLayout* horizontalLayout_2 = nullptr;
        QHBoxLayout* horizontalLayout = nullptr;
    };

    Form* ui = nullptr;
    VideoPlay* m_pVideoPlay = nullptr;
    bool m_bClosed = true;
};
