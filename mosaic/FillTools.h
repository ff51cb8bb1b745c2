#pragma once
// The one-click tools: the fill (tool 11) and the colour picker (tool 12).
// Both act on the press of any button, nButton 1 left working with the
// outline colour, 2 right with the fill colour; (nX, nY) is the press in
// canvas pixels.
//
// FillArea writes the undo copy first, for every button. With the grid
// shown it paints the whole grid square under the point (as far as the
// canvas reaches); with it hidden it flood-fills the area of exactly the
// pressed pixel's colour, four-connected. Any other button paints nothing
// and leaves Modified as it was.
//
// PickColor takes the colour the canvas shows at the point (the grid
// colour on a grid line while the grid shows) into the outline or fill
// swatch; it changes neither the picture, nor Modified, nor the undo copy.

class frmMain;

void FillArea(frmMain& form, int nButton, int nX, int nY);
void PickColor(frmMain& form, int nButton, int nX, int nY);
