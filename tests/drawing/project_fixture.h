#pragma once
// The default project of the standard system (room, line array, system data) as a new project
// starts, from the program's own default project: 30 m x 8 m room, three audience areas,
// twelve cabinets flown from hole 5. Texts come from the program's string table in English.

#include <string>

#include "drawing/array_drawing.h"
#include "drawing/draw_env.h"
#include "drawing/scale.h"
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

// The standard default array alone on a picture 10 m x 10 m, pick point 3 m from the left
// and 1 m from the top; drawn on a recording canvas or on the image.
struct ArrayPicture {
    SystemData sys = StandardSystem();
    LineArray array = DefaultArray(sys);
    static constexpr float kPickX = 3;
    float kPickY = 1;
    template <typename C>
    void Draw(C& c, bool detail) {
        InitPbxAspect(c);
        setuppbx(c, {10, 10});
        c.SetScaleLeft(0);
        c.SetScaleTop(0);
        DrawLineArray(c, array, sys, {kPickX, kPickY}, EnglishEnv(), detail);
    }
};

}  // namespace orpa::test
