#pragma once
// Seams of the pane grid to panels that other modules build: the PTZ
// control panel that follows the selected pane, and the client
// configuration dialog a pane asks for. The modules register factories
// here at start-up; while none is registered the grid creates no PTZ panel
// (no PTZ panel is shown) and opens no configuration dialog.

#include "svc/core/beans_core.h"

#include <QString>

#include <functional>

class QWidget;

// The PTZ control panel as the grid drives it.
class GridPtzPanel
{
public:
    // What the panel reports to the grid.
    struct Notify
    {
        std::function<void()> fnSizeChanged;   // the panel changed its size
        std::function<void()> fnClosed;        // its own close button hid it
    };

    virtual ~GridPtzPanel() = default;

    // The floating widget; it owns this object (often it is this object),
    // so the grid deletes the panel by deleting the widget.
    virtual QWidget* Widget() = 0;

    // Set while the operator keeps the panel open; the panel's own close
    // button clears it.
    virtual bool IsOpen() const = 0;
    virtual void SetOpen(bool bOpen) = 0;

    // Fills the panel for pane nPane playing lChnId in window hWnd under the
    // title strTitle. False when the panel refuses the channel (no PTZ
    // control for it, or the user lacks the PTZ right): the grid then keeps
    // the panel hidden.
    virtual bool SetChannel(const QString& strTitle, CHN_ID lChnId, int nPane, N_HWND hWnd) = 0;

    virtual void SetNotify(const Notify& oNotify) = 0;
};

class GridPanels
{
public:
    // Builds the grid's PTZ panel, without parent; the grid owns it.
    using PtzPanelFactory = std::function<GridPtzPanel*()>;
    // Runs the client configuration dialog modal over parent.
    using SysConfigDialog = std::function<void(QWidget* parent)>;

    static void SetPtzPanelFactory(PtzPanelFactory fn);
    static void SetSysConfigDialog(SysConfigDialog fn);
    // Whether the pane offers the dialog to the logged-in user; none set:
    // offered whenever the dialog hook is.
    using SysConfigOfferedFn = std::function<bool()>;
    static void SetSysConfigOffered(SysConfigOfferedFn fn);
    static bool SysConfigOffered();
    static const PtzPanelFactory& PtzPanel();
    static const SysConfigDialog& SysConfig();

    // Clears both hooks (tests).
    static void Reset();
};
