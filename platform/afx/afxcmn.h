// Common control wrappers: list view, header, image list, date-time picker.
#pragma once

#include "afx/afxwin.h"
#include "controls/commctrl.h"

#include "afx/ImageList.h"
#include "afx/HeaderCtrl.h"
#include "afx/ListCtrl.h"
#include "afx/DateTimeCtrl.h"
