#pragma once
// The default project of the standard system (room, line array, system data) as a new project
// starts, from the program's own default project: 30 m x 8 m room, three audience areas,
// twelve cabinets flown from hole 5. Texts come from the program's string table in English.

#include <string>

#include "drawing/draw_env.h"
#include "mainwindow/core/default_project.h"
#include "model/line_array.h"
#include "model/room.h"
#include "model/system_data.h"
#include "text/strings.h"

namespace orpa::test {

inline Room DefaultRoom() {
    return orpa::DefaultRoom();
}

inline SystemData StandardSystem() {
    return SelectArrayType(MakeBuiltInStore(), 0);
}

// The default line array with its centre of mass computed for the system.
inline LineArray DefaultArray(const SystemData& sys) {
    LineArray a = DefaultLineArray(0, sys.types);
    a.GFACalcCOM(sys);
    return a;
}

inline DrawEnv EnglishEnv() {
    DrawEnv env;
    env.text = [](int id) { return MlLoadStringIn(kLangEnglish, id); };
    return env;
}

}  // namespace orpa::test
