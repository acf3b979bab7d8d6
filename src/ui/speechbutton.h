#pragma once

#include "services/speech.h"

#include <QPushButton>

namespace ui
{

// The button 「きく」 that reads one text aloud. It is made only when the computer has a
// voice (makeSpeechButton gives nullptr otherwise), so that without one nothing of the speech
// shows. It is disabled while it has no text and when its text could not be made; a press
// while the text is still being made says it as soon as it is ready.
class SpeechButton : public QPushButton
{
    Q_OBJECT
public:
    SpeechButton(Speech& speech, QWidget* parent);
    // The text it reads from now on; it is got ready at once.
    void setUtterance(const Utterance& utterance);
    const Utterance& utterance() const { return utterance_; }

private:
    void updateEnabled();

    Speech& speech_;
    Utterance utterance_;
};

// A 「きく」 button named `name` in the face colour `face`, or nullptr when `speech` has no
// voice.
SpeechButton* makeSpeechButton(
    Speech& speech, QWidget* parent, const QString& name, const QColor& face);

} // namespace ui
