#pragma once
// The pattern command: the canvas as shown, c x d pixels (at most 500 each
// way), repeated the chosen number of times across and down (1 to 20 each,
// from frmGenerate), becomes the canvas and the new motif, shown in layout
// 1 without a frame. Undo goes off whatever follows; Modified is left as
// it was and no undo picture is written.
//
// A canvas over 500 pixels either way is refused with "Ο Καμβάς ειναι πολύ
// μεγάλος!". Cancel, or a dialog closed other than by its buttons, builds
// nothing. The new canvas is allocated before anything changes: when its
// memory cannot be had, "Δεν υπάρχει αρκετή μνήμη για το μοτίβο!" is shown
// and the canvas, motif and layout stay. The motif then shares the canvas's
// picture until a command writes into the canvas, which takes a copy of its
// own first (frmMain::OwnCanvas): peak memory is the new picture and the
// old ones, and later at most one copy each for canvas and motif.

#include <QImage>

class frmMain;

void CreatePattern(frmMain& form);

// The command after its dialog: the canvas repeated nAcross times across
// and nDown down becomes the canvas and the motif (layout 1, no frame).
// False, after the memory message, when the pictures cannot be had;
// nothing has changed then.
bool BuildPattern(frmMain& form, int nAcross, int nDown);

// The copies of the pattern on a canvas whose top-left nBlockWidth x
// nBlockHeight pixels hold the block: (nAcross - 1) copies of it across,
// then (nDown - 1) copies of the finished first row down. The canvas must
// be nAcross blocks wide and nDown high.
void RepeatBlock(QImage& canvas, int nBlockWidth, int nBlockHeight, int nAcross, int nDown);
