// Sequences, scenes, scene sequence plans and window codes of the wall
// operation page: placeholders so that the page links on its own.

#include "wall_operateform.h"

// Gives empty bodies to the page's task-result, sequence, scene, scene-plan and window-code
// methods, so a call to one returns at once and changes no state. Callers get no sign that nothing
// happened, since these methods return void. The patrol and scene sources define the same members
// with real bodies, and a program may hold only one definition of each, so this source and those
// two cannot be linked together. A method that gets its real body elsewhere has to leave this
// list.
void WallOperateForm::OnTaskResult(int, TaskThread*) {}

void WallOperateForm::OnPlayPatrol(COMMON_ID) {}
void WallOperateForm::OnPatrolToSelScreen() {}
void WallOperateForm::OnPatrolToWall() {}
void WallOperateForm::OnCheckAll(bool) {}
void WallOperateForm::OnHideCheckBox() {}
void WallOperateForm::OnClearCheckBox() {}
void WallOperateForm::OnPlayWndsPatrol() {}
void WallOperateForm::OnPausePatrol(bool) {}
void WallOperateForm::OnStopPatrol() {}
void WallOperateForm::OnRefreshScreen() {}
void WallOperateForm::ShowPatrolBar(bool) {}
void WallOperateForm::UpdatePatrolBar(bool, int) {}
void WallOperateForm::ReloadWallScene(WALL_ID, int) {}
void WallOperateForm::SetOtherWallsVisible(WALL_ID, bool) {}

void WallOperateForm::OnSaveScene() {}
void WallOperateForm::OnAddScene(COMMON_ID) {}
void WallOperateForm::OnEditScene(COMMON_ID) {}
void WallOperateForm::OnDelScene(COMMON_ID) {}
void WallOperateForm::OnSwitchscene(COMMON_ID) {}
void WallOperateForm::OnSplitJoint() {}
void WallOperateForm::OnSortByPos() {}
void WallOperateForm::slotSetWindowBorder() {}
void WallOperateForm::OnPlayScenesPlan(WALL_ID, CPatrolPlanInfo) {}
void WallOperateForm::OnStopScenesPlan(WALL_ID) {}
void WallOperateForm::OnPauseScenesPlan(CPatrolPlanInfo) {}
void WallOperateForm::OnProcessScenePlanStop() {}
void WallOperateForm::OnProcessScenePlanPause(bool) {}
void WallOperateForm::LoadWindowCodeState() {}
void WallOperateForm::SetWallEditable(WALL_ID, bool) {}
void WallOperateForm::ShowWindowCodeState(bool) {}
