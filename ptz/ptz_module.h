#pragma once
// Registers the PTZ module at the seams of the video panes: the grid's PTZ
// panel, every pane's mouse PTZ manager, the snapshot gallery and the image
// adjustment dialog.

class PtzModule
{
public:
    static void Install();
};
