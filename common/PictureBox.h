#pragma once
// A picture box: a plain child window that reports its mouse, key and paint
// events to whoever owns it, and may keep a persistent picture (QImage,
// Format_RGB32) that it shows at its top-left corner. Overlays (grid lines,
// rubber bands, selection frames) are painted by the owner's paint handler
// over the picture and never enter it.
//
// Mouse events report the button, the shift mask (the codes of
// platform/ui/InputCodes.h) and the position in the box's pixels; moves
// report the mask of the buttons held and arrive whether or not one is.
// A double click arrives as press, release, double click, release: Qt's
// second press of a double click is reported as DblClick only.

#include <QImage>
#include <QWidget>

#include <functional>

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(const QString& sName, QWidget* parent = nullptr);

    // The persistent picture; empty for boxes that only paint on demand.
    QImage Image;
    // When set, the picture is shown; otherwise only the background colour
    // and whatever the paint handler draws.
    bool AutoRedraw = false;

signals:
    void MouseDown(int nButton, int nShift, int nX, int nY);
    void MouseMove(int nButton, int nShift, int nX, int nY);
    void MouseUp(int nButton, int nShift, int nX, int nY);
    void DblClick();
    void Click();
    void KeyDown(int nKeyCode, int nShift, bool bAutoRepeat);
    void KeyUp(int nKeyCode, int nShift, bool bAutoRepeat);
    void KeyPress(int nAscii);
    // Emitted inside paintEvent, after the picture has been drawn, so the
    // owner can paint overlays with the given painter.
    void Paint(QPainter& painter);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    bool m_bPressed = false;
    bool m_bDblClickPending = false;
};
