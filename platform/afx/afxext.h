// Class library extensions: the command bar.
#pragma once

#include "afx/afxwin.h"
#include "afx/CommandBar.h"
