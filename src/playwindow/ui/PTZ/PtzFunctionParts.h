// The makers of the PTZ panel's collaborators for presets, patrols, patterns and the device functions, each taking
// from the panel's form the widgets that its collaborator works with.
#pragma once

#include <playwindow/ui/PTZ/PTZPanelPart.h>

std::unique_ptr<CPTZPanelPart> MakePtzPresets(CPTZControlWnd& panel, Ui_CPTZControlClass& form);
std::unique_ptr<CPTZPanelPart> MakePtzPatterns(CPTZControlWnd& panel, Ui_CPTZControlClass& form);
std::unique_ptr<CPTZPanelPart> MakePtzPatrols(CPTZControlWnd& panel, Ui_CPTZControlClass& form);
std::unique_ptr<CPTZPanelPart> MakePtzFunctions(CPTZControlWnd& panel, Ui_CPTZControlClass& form);
std::unique_ptr<CPTZPanelPart> MakePtzHeaters(CPTZControlWnd& panel, Ui_CPTZControlClass& form);
std::unique_ptr<CPTZPanelPart> MakePtzModeButtons(CPTZControlWnd& panel, Ui_CPTZControlClass& form);
