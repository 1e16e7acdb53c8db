#pragma once
// Fills the e-map's hooks (MapHooks): the playback page of a map's
// playback dialog, the wall's "Play To Video Wall" picker and the alarm
// type texts. Installed by the main window; installing again is harmless.

class MapHooksInstall
{
public:
    static void Install();
};
