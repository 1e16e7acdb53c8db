#pragma once
// What the two play-to-wall pickers share: the list of walls that can
// decode and the loading of the chosen wall into a picker canvas.

class QBoxLayout;
class QComboBox;
class QPushButton;
class QString;
class QWidget;
class WallScene;

namespace wall_select {

// Empties the box and lists the walls whose decoders can decode, in service
// order: text the wall's name, data its id. A list the service refuses
// leaves the box empty.
void FillDecodingWalls(QComboBox* pCbxWall);

// The lower part of a picker's form, added to pLayout: the wall canvas
// ("oWallArea") and under it a centred row with "btnOK" and "btnCancel".
struct PickerParts
{
    WallScene* pScene = nullptr;
    QPushButton* pOk = nullptr;
    QPushButton* pCancel = nullptr;
};
PickerParts AddCanvasAndButtons(QWidget* pOwner, QBoxLayout* pLayout, const QString& strOk,
                                const QString& strCancel);

// After the slots are connected by the form names: the style sheet's name
// for OK, a plain list view for the wall box (the style sheet reaches its
// rows) and the canvas in picker mode.
void FinishPickerForm(const PickerParts& oParts, QComboBox* pCbxWall);

// Loads the wall of the box's current entry into the canvas: every window
// locked and no virtual LED (the local copy only). A refused wall or scene
// becomes a notice and leaves the canvas as it was; without a current
// entry nothing happens. The service's code.
int LoadCurrentWall(QComboBox* pCbxWall, WallScene* pScene);

} // namespace wall_select
