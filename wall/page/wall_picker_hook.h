#pragma once
// Registers "Select Video Wall" as the wall picker of the video panes: a
// live pane then offers "Play To Video Wall" and hands its session to the
// sub-window chosen there.

class WallPickerHook
{
public:
    static void Install();
};
