// Automation types: COleDateTime.
#pragma once

#include "afx/OleDateTime.h"
#include "locale/oleauto.h"
