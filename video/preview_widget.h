#pragma once
// Hover preview of the channel trees: a small frameless window with one live
// pane that plays a channel's sub stream while the pointer rests on it.
// Hiding it always stops the pane's session.

#include "framework/dialogex.h"
#include "svc/core/beans_core.h"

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
