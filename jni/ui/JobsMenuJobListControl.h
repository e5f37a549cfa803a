#pragma once

#include <cstdint>

#include "ui/JobsMenuListControl.h"

// The job grid (kind 11): rows hold alternately rowWidth[0] and rowWidth[1] entries, each row centred within
// innerWidth, so that the rows interlock. Keeps the list's touch handling; replaces its geometry and drawing, and
// advances each entry's animation as it draws it (JobsMenuJobListControl.cpp).
class JobsMenuJobListControl : public JobsMenuListControl {
public:
    JobsMenuJobListControl();
    ~JobsMenuJobListControl() override;
    void Draw(QelGraphics3D& g) override;
    fVector2 CalcScrollMax() override;
    int CalcTouchIndex(fVector2& p, bool& onItem) override;
    void SetFirstSelectID(int n) override;
    void SetViewEnableItemID(int n) override;

    // Rows needed for n entries when rows alternate w0 and w1 entries.
    static int CalcRowCount(int n, int w0, int w1);
    // Row and column of entry n, walking the widths; false for n outside the entries.
    bool CalcRowColumn(int n, int& row, int& column) const;
    // The first entry of row r.
    int CalcRowStart(int r) const;
    // Left edge of row r before scrolling.
    int CalcRowOffset(int r) const;

    int32_t rowWidth[2];  // entries in even and in odd rows
    float innerWidth;
};
