/*
 * Keeps one process-wide slot for each hook that other modules register, and hands them out by
 * reference.
 */
#include "grid_panels.h"

namespace {

// Created on first use, so registering works whatever the order of static initialisation.
GridPanels::PtzPanelFactory& PtzFactoryHook()
{
    static GridPanels::PtzPanelFactory s_fn;
    return s_fn;
}

GridPanels::SysConfigDialog& SysConfigHook()
{
    static GridPanels::SysConfigDialog s_fn;
    return s_fn;
}

GridPanels::SysConfigOfferedFn& SysConfigOfferedHook()
{
    static GridPanels::SysConfigOfferedFn s_fn;
    return s_fn;
}

} // namespace

void GridPanels::SetSysConfigOffered(SysConfigOfferedFn fn)
{
    SysConfigOfferedHook() = std::move(fn);
}

// Asks the registered function anew on each call, but only when a dialog is registered; without a
// dialog the answer is false.
bool GridPanels::SysConfigOffered()
{
    if (!SysConfigHook())
        return false;
    const SysConfigOfferedFn& fn = SysConfigOfferedHook();
    return !fn || fn();
}

void GridPanels::SetPtzPanelFactory(PtzPanelFactory fn)
{
    PtzFactoryHook() = std::move(fn);
}

void GridPanels::SetSysConfigDialog(SysConfigDialog fn)
{
    SysConfigHook() = std::move(fn);
}

const GridPanels::PtzPanelFactory& GridPanels::PtzPanel()
{
    return PtzFactoryHook();
}

const GridPanels::SysConfigDialog& GridPanels::SysConfig()
{
    return SysConfigHook();
}

void GridPanels::Reset()
{
    // An empty function means "not registered" to SysConfigOffered.
    PtzFactoryHook() = nullptr;
    SysConfigHook() = nullptr;
    SysConfigOfferedHook() = nullptr;
}
