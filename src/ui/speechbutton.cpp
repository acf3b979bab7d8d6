/*
 * Ties a push button to one text and to what the speech service reports about it: giving it a text
 * asks the service to prepare that text, and both this and the service's state changes work out
 * anew whether the button can be pressed.
 */
#include "ui/speechbutton.h"

#include "ui/widgets.h"

namespace ui
{

SpeechButton::SpeechButton(Speech& speech, QWidget* parent)
    : QPushButton(parent)
    , speech_(speech)
{
    setText(QStringLiteral("きく"));
    setToolTip(QStringLiteral("ぶんを よみあげます。"));
    setFocusPolicy(Qt::TabFocus);
    setAutoDefault(false);
    setEnabled(false);
    connect(&speech_, &Speech::stateChanged, this, &SpeechButton::updateEnabled);
    connect(this, &QPushButton::clicked, this, [this] {
        if (!utterance_.text.isEmpty())
            speech_.say(utterance_, this); // nothing once the screen has gone
    });
}

void SpeechButton::setUtterance(const Utterance& utterance)
{
    utterance_ = utterance;
    if (!utterance_.text.isEmpty())
        speech_.prepare({ utterance_ });
    updateEnabled();
}

void SpeechButton::updateEnabled()
{
    // Only the Failed state disables a button that has a text. The empty check comes first, so the
    // service is not asked about an empty text.
    setEnabled(!utterance_.text.isEmpty() && speech_.state(utterance_) != Speech::State::Failed);
}

SpeechButton* makeSpeechButton(
    Speech& speech, QWidget* parent, const QString& name, const QColor& face)
{
    if (!speech.available())
        return nullptr;
    auto* button = new SpeechButton(speech, parent);
    button->setObjectName(name);
    setFace(button, face);
    return button;
}

} // namespace ui
