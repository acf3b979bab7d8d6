#pragma once

#include <QLabel>

namespace ui
{

// A label that draws its text from the top left corner, one character to a cell of a fixed
// pitch, whatever the font's own advances are. Two such labels in the same font and pitch,
// one laid over the other at a whole number of cells, show the same characters in the same
// places.
class PitchLabel : public QLabel
{
    Q_OBJECT
public:
    explicit PitchLabel(QWidget* parent = nullptr);

    // The width of one character cell in pixels; 0 draws the text at the font's advances.
    void setPitch(double pixels);
    double pitch() const { return pitch_; }

    // The size of the text: its cells across, one line of the font down.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double pitch_ = 0;
};

} // namespace ui
