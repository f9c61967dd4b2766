// Standard resource and command ids of the class library.
#pragma once

// Fixes the numbers of two strings, the file, edit and application commands, and the status
// indicators, in separate ranges starting at 0xE000, 0xE100 and 0xE700.
#define AFX_IDS_APP_TITLE 0xE000      // 57344
#define AFX_IDS_IDLEMESSAGE 0xE001    // 57345

#define ID_FILE_NEW 0xE100            // 57600
#define ID_EDIT_CLEAR 0xE120
#define ID_EDIT_COPY 0xE122           // 57634
#define ID_EDIT_CUT 0xE123            // 57635
#define ID_EDIT_PASTE 0xE125          // 57637
#define ID_EDIT_SELECT_ALL 0xE12A
#define ID_EDIT_UNDO 0xE12B           // 57643
#define ID_EDIT_REDO 0xE12C
#define ID_APP_ABOUT 0xE140           // 57664
#define ID_APP_EXIT 0xE141            // 57665

#define ID_INDICATOR_EXT 0xE700       // 59136
#define ID_INDICATOR_CAPS 0xE701
#define ID_INDICATOR_NUM 0xE702
#define ID_INDICATOR_SCRL 0xE703
#define ID_INDICATOR_OVR 0xE704
#define ID_INDICATOR_REC 0xE705       // 59141

#ifndef IDC_STATIC
// The guard keeps a definition made earlier, so including this header after one does not redefine
// it.
#define IDC_STATIC (-1)
#endif
