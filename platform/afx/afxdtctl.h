// Date-time picker wrapper.
#pragma once

#include "afx/afxcmn.h"
#include "afx/DateTimeCtrl.h"
