// GraveDialog.h: the popup that tells who lies in a grave of the burial ground. Until the
// dialog's own drawing is part of the game it closes at once; the grave grid is whole.
#pragma once
#include "framework/Point.h"
#include "framework/PopupDialog.h"

class GraveDialog : public PopupDialog {
public:
    GraveDialog(const char* buttonText, int style, int worldX, int worldY);
    ~GraveDialog() override;

    void OnDrawContent() override {}
    int Result() override { return 0; }

    // The grave cell (column, row) of a point given from the burial ground's top-left
    // corner: lower rows and left columns win on the lines between cells; (0, 0) outside.
    static Point PickGraveCell(int dx, int dy);
};
