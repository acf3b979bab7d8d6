#pragma once

#include <QPushButton>

namespace reading
{

// A key of the kana keyboard: a push button drawn flat in its face colour (the palette's
// button colour) with a thin raised edge and its kana in the middle, painted by the key itself
// rather than through the style.
class KanaKey : public QPushButton
{
    Q_OBJECT
public:
    explicit KanaKey(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace reading
