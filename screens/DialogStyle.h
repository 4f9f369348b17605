// DialogStyle.h: the frame colour a game dialog is opened with.
// Stand-in until the dialogs branch lands; that branch's file replaces this one.
#pragma once

struct DialogStyle {
    enum Value : int {
        Green = 0,
        Orange = 2,  // any value but this one gives the green frame
    };
};
