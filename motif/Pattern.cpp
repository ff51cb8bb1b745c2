#include "motif/Pattern.h"

#include "common/DialogProtocol.h"
#include "common/ToolSelection.h"
#include "common/cGeneric.h"
#include "common/core/PictureMemory.h"
#include "motif/frmGenerate.h"
#include "motif/frmMain.h"
#include "platform/gdi/DeviceContext.h"

#include <QAction>

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
constexpr int kCanvasLimit = 500;
constexpr int kMaxRepeats = 20;

bool IsRepeat(int n)
{
    return n >= 1 && n <= kMaxRepeats;
}

// Copies a run of memory that does not overlap its source. The pattern
// writes hundreds of megabytes it does not read again soon: streaming
// stores put them straight into memory instead of first reading every
// line they fill into the cache.
void StreamCopy(uchar* pTo, const uchar* pFrom, size_t nBytes)
{
#if defined(__SSE2__)
    size_t i = 0;
    // Streaming stores need 16-byte aligned destinations.
    const size_t nLead = std::min(nBytes, (16 - reinterpret_cast<uintptr_t>(pTo) % 16) % 16);
    std::memcpy(pTo, pFrom, nLead);
    i = nLead;
    for (; i + 64 <= nBytes; i += 64) {
        const auto* from = reinterpret_cast<const __m128i*>(pFrom + i);
        auto* to = reinterpret_cast<__m128i*>(pTo + i);
        const __m128i a = _mm_loadu_si128(from), b = _mm_loadu_si128(from + 1);
        const __m128i c = _mm_loadu_si128(from + 2), d = _mm_loadu_si128(from + 3);
        _mm_stream_si128(to, a);
        _mm_stream_si128(to + 1, b);
        _mm_stream_si128(to + 2, c);
        _mm_stream_si128(to + 3, d);
    }
    std::memcpy(pTo + i, pFrom + i, nBytes - i);
#else
    std::memcpy(pTo, pFrom, nBytes);
#endif
}

// Streamed stores are seen by later loads only after a fence.
void StreamFence()
{
#if defined(__SSE2__)
    _mm_sfence();
#endif
}
}

void RepeatBlock(QImage& canvas, int nBlockWidth, int nBlockHeight, int nAcross, int nDown)
{
    DeviceContext dc(canvas);
    for (int i = 2; i <= nAcross; ++i)
        dc.BitBlt((i - 1) * nBlockWidth, 0, nBlockWidth, nBlockHeight, dc, 0, 0);
    const int nRowWidth = nBlockWidth * nAcross;
    // A first row spanning whole picture lines is one run of memory, copied
    // down in one streaming copy per row of blocks.
    if (nRowWidth == canvas.width() && canvas.bytesPerLine() == qsizetype(nRowWidth) * 4
        && canvas.height() >= nBlockHeight * nDown) {
        const uchar* pFirst = canvas.constBits();
        uchar* pBits = canvas.bits();
        const size_t nBytes = size_t(canvas.bytesPerLine()) * size_t(nBlockHeight);
        for (int j = 2; j <= nDown; ++j)
            StreamCopy(pBits + size_t(j - 1) * nBytes, pFirst, nBytes);
        StreamFence();
        return;
    }
    for (int j = 2; j <= nDown; ++j)
        dc.BitBlt(0, (j - 1) * nBlockHeight, nRowWidth, nBlockHeight, dc, 0, 0);
}

void CreatePattern(frmMain& form)
{
    MotifGlobals& g = form.G;
    form.mnuEditUndo->setEnabled(false);
    const int c = g.CanvasSizeX;
    const int d = g.CanvasSizeY;
    if (c > kCanvasLimit || d > kCanvasLimit) {
        form.MsgBox("Ο Καμβάς ειναι πολύ μεγάλος!", StyleExclamationOk);
        return;
    }

    cGeneric oGeneric;
    RunModalDialog<frmGenerate>(form, oGeneric, &form);
    if (oGeneric.Id() == -1 || !IsRepeat(oGeneric.ValueX()) || !IsRepeat(oGeneric.ValueY()))
        return;

    BuildPattern(form, oGeneric.ValueX(), oGeneric.ValueY());
}

bool BuildPattern(frmMain& form, int nAcross, int nDown)
{
    MotifGlobals& g = form.G;
    const int c = g.CanvasSizeX;
    const int d = g.CanvasSizeY;
    Hourglass& pointer = *form.Services().WaitPointer;
    pointer.Show();
    const int nWidth = c * nAcross;
    const int nHeight = d * nDown;
    QImage canvas = NewPicture(nWidth, nHeight);
    if (canvas.isNull()) {
        pointer.Restore();
        form.MsgBox(NoMemoryMessage(), StyleExclamationOk);
        return false;
    }
    // The canvas grows and keeps its picture in its top-left c x d pixels,
    // from which the copies are made.
    {
        DeviceContext to(canvas);
        DeviceContext from(form.picCanvas->Image);
        to.BitBlt(0, 0, c, d, from, 0, 0);
    }
    form.picCanvas->Image = QImage();
    RepeatBlock(canvas, c, d, nAcross, nDown);
    g.CanvasSizeX = nWidth;
    g.CanvasSizeY = nHeight;
    form.picCanvas->Image = std::move(canvas);
    UpdateCanvasPanel(form);
    form.CalculateSize();

    // The pattern is the new motif: one picture for both until a command
    // writes into the canvas (OwnCanvas).
    form.picTransfer = form.picCanvas->Image;
    form.shpSelect.Visible = false;
    SelectTool(form, 1);
    UpdateEditCommands(form);
    form.picCanvas->update();
    pointer.Restore();
    return true;
}
