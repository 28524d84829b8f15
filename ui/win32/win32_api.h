// <windows.h> in its wide (UTF-16) form, without min and max macros, and the common controls.
#pragma once

#ifndef UNICODE
#define UNICODE
#endif
#ifndef _UNICODE
#define _UNICODE
#endif
#include "serial/windows_api.h"

#include <commctrl.h>
