// GraveDialog.cpp: the grave grid of 10 columns by 5 rows of 30-pixel cells.
#include "view/GraveDialog.h"

GraveDialog::GraveDialog(const char*, int, int, int) : PopupDialog(false) { Close(); }

GraveDialog::~GraveDialog() = default;

Point GraveDialog::PickGraveCell(int dx, int dy) {
    for (int row = 4; row >= 0; --row) {
        if (dx < 0 || dx > 300 || dy < 30 * row || dy > 30 * row + 30) continue;
        for (int column = 0; column < 10; ++column)
            if (30 * column <= dx && dx <= 30 * column + 30) return Point(column, row);
    }
    return Point(0, 0);
}
