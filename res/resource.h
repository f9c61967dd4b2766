// Resource and command ids of Quorvex.
#pragma once

#include "afx/afxres.h"

// Main frame: title string, menu, soft-key bar, accelerators and icon.
#define IDR_MAINFRAME 128

// Dialogs.
#define IDD_ABOUTBOX 100
#define IDD_ABOUTBOX_WIDE 200
#define IDD_FORM 130

// Controls.
#define IDC_ABOUT_ICON 201
#define IDC_ABOUT_VERSION 202
#define IDC_ABOUT_TEXT 203
#define IDC_ITEMLIST 1000

// Frame commands (menu 128).
#define ID_SHOWFORM 32771
#define ID_EXIT 32772

// The right soft key: opens popup 0 of menu 128.
#define IDM_MENU 402

// Soft-key labels.
#define IDS_NEW 301
#define IDS_MENU 302

// Item menu of the demo list.
#define ID_ITEM_ADD 2001
#define ID_ITEM_EDIT 2002
#define ID_ITEM_DELETE 2003

// Id of the in-place editors of the item list.
#define IDC_ITEMEDITOR 1201
