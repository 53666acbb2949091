#pragma once

#include <vector>

// How a wall's row of balls fills the field. Widths are half-widths, as the field's own is.

int ComputeColumnCount(float totalWidth, float radius, float padding, float extraGap);
// Centred on x = 0, each centre within the field's margins.
std::vector<float> GetColumnCenters(float totalWidth, float radius, float padding, float extraGap, float spacing,
                                    int count);
