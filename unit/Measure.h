#pragma once
// The numbers of Unit's status bar: the number format the read-outs share,
// the distance of a drag and the measures of the selection.

#include <QString>

class frmMain;

// "---" when bValid is false; otherwise dValue with DecimalPlaces decimals
// (0 to 5; any other value counts as 5), a value halfway between two results
// going to the even one, thousands grouped, in the Greek number format
// (grouping ".", decimal comma), a leading minus when negative.
QString FormatMeasure(const frmMain& form, bool bValid, double dValue);

// With bShow, status panel 2 reads "Απόσταση: " and the pointer's distance
// from the press point (from the last vertex while a polyline or polygon
// has more than one), in grid units times UnitScale when UseUnits is set;
// without it, the panel is emptied.
void ShowDistance(frmMain& form, bool bShow);

// Status panel 1: for each enabled measure, in the order length, perimeter,
// area, angle, one space, its caption and FormatMeasure of the sum over the
// selected shapes that have the measure ("---" when none has it); empty
// when no measure is enabled.
void ShowMeasurements(frmMain& form);
