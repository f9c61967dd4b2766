// The resources of Quorvex as data in the standard binary layouts, and their registration with the
// platform's resource lookup (FindResourceW, LoadStringW, LoadMenuW, LoadAcceleratorsW, LoadIconW,
// DialogBoxParamW). The entry point calls RegisterAppResources() before anything loads a resource.
#pragma once

#include <vector>

#include "base/wintypes.h"

void RegisterAppResources();

// The binary form of each resource, as registered.
std::vector<BYTE> BuildStringBlock(UINT block);      // RT_STRING block (id / 16 + 1)
std::vector<BYTE> BuildMenuTemplate();               // RT_MENU 128
std::vector<BYTE> BuildAcceleratorTable();           // RT_ACCELERATOR 128
std::vector<BYTE> BuildSoftKeyBar();                 // RT_RCDATA 128
std::vector<BYTE> BuildDialogTemplate(UINT id);      // RT_DIALOG 100, 200, 130 (empty for others)
std::vector<BYTE> BuildIconGroup();                  // RT_GROUP_ICON 128
std::vector<BYTE> BuildVersionInfo();                // RT_VERSION 1
