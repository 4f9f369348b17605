// ProgramIcon.h: the program's window icon, drawn in code so that it is never a file.
#pragma once
#include "platform/VideoBackend.h"

namespace kit {

// The icon of the given resource id (101: the program's icon); null for any other id.
const IconImage* ProgramIcon(int iconId);

}  // namespace kit
